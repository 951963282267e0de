/*
 * Checks how the container creates bound objects, hands them their needs through their Inject
 * methods, and then initialises and disposes them. Small services that need one another record
 * each phase in a shared journal, so the order of phases can be compared as a list. Other cases
 * cover parent and child containers, ids, ready-made instances, lazy and optional needs, and extra
 * arguments. The last ones leave needs unbound and check that the error names every missing type,
 * whether it comes from a direct Inject or from Build.
 */
#include "engine/inject/container.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Container;

namespace {

// Shared by the tests in this file, so a test that compares it clears it first.
std::vector<std::string> journal;

struct IRewardHandler {
    virtual ~IRewardHandler() = default;
    virtual std::string Name() const = 0;
};
struct IWallet {
    virtual ~IWallet() = default;
};

// Declared ahead because the two services need each other: Wallet::Inject takes a Shop, and
// Shop::Inject takes an IWallet.
struct Shop;

struct Wallet : IWallet, IRewardHandler, engine::Initializable, engine::Disposable {
    Shop* shop = nullptr;
    void Inject(Shop& s) {
        shop = &s;
        journal.push_back("wallet inject");
    }
    void Initialize() override { journal.push_back("wallet init"); }
    void Dispose() override { journal.push_back("wallet dispose"); }
    std::string Name() const override { return "wallet"; }
};

struct Boxes : IRewardHandler {
    std::string Name() const override { return "boxes"; }
};

struct Shop : engine::Initializable {
    IWallet* wallet = nullptr;
    std::vector<IRewardHandler*> handlers;
    // The parameter types are the request: one IWallet, and a list that gathers everything bound
    // as IRewardHandler. The list arrives by value, so it can be moved into the field.
    void Inject(IWallet& w, std::vector<IRewardHandler*> h) {
        wallet = &w;
        handlers = std::move(h);
        journal.push_back("shop inject");
    }
    void Initialize() override {
        // The handler count is written here to show that injection was complete before this ran.
        journal.push_back("shop init with " + std::to_string(handlers.size()) + " handlers");
    }
};

struct Window {
    Shop* shop = nullptr;
    int* level = nullptr;
    // A handle that finds the wallet when Get is called, not while Window is being injected.
    engine::Lazy<IWallet> wallet;
    Boxes* missing = nullptr;
    // The int is meant to come from the arguments of Instantiate, the rest from bindings. It is
    // taken by reference so that a test can compare addresses.
    void Inject(Shop& s, int& extraLevel, engine::Lazy<IWallet> w, engine::Optional<Boxes> optional) {
        shop = &s;
        level = &extraLevel;
        wallet = w;
        // Null when nothing is bound as Boxes itself.
        missing = optional.Get();
    }
};

struct Camera {
    std::string name;
};
struct Follower {
    Camera* camera = nullptr;
    // The id is part of the parameter's type, so the container can choose between several Camera
    // bindings without help from the caller.
    void Inject(engine::Named<Camera, "uiCam"> cam) { camera = cam.value; }
};

}  // namespace

TEST(Container, ConstructsAllThenInjectsThenInitialisesInBindingOrder) {
    journal.clear();
    {
        // The inner scope ends the container before the journal is compared; otherwise "wallet
        // dispose" would not be in it yet.
        Container container;
        // As adds the interfaces and keeps the concrete type: Wallet is still resolved by its own
        // name below.
        container.Bind<Wallet>().As<IWallet, IRewardHandler>();
        container.Bind<Shop>();
        container.Bind<Boxes>().As<IRewardHandler>();
        container.Build();
        auto& shop = container.Resolve<Shop>();
        // The interface and the concrete type lead to one object, so the shop holds the same
        // wallet that Resolve returns.
        EXPECT_EQ(shop.wallet, &container.Resolve<IWallet>());
        EXPECT_EQ(container.Resolve<Wallet>().shop, &shop) << "a cycle needs no tricks";
        ASSERT_EQ(shop.handlers.size(), 2u);
        EXPECT_EQ(shop.handlers[0]->Name(), "wallet");
        EXPECT_EQ(shop.handlers[1]->Name(), "boxes");
    }
    // Both injections come before either initialisation, each phase in binding order. Boxes has
    // neither hook that writes here, and Shop has no Dispose, so they add nothing more.
    EXPECT_EQ(journal, (std::vector<std::string>{"wallet inject", "shop inject", "wallet init",
                                                 "shop init with 2 handlers", "wallet dispose"}));
}

TEST(Container, ChildSeesParentAndListsParentFirst) {
    Container parent;
    parent.Bind<Boxes>().As<IRewardHandler>();
    parent.Build();
    // The parent is declared first and so is destroyed last, which keeps the child's pointer to it
    // valid throughout.
    Container child(&parent);
    child.Bind<Wallet>().As<IWallet, IRewardHandler>();
    child.Bind<Shop>();
    child.Build();
    // The shop lives in the child, yet its list joins both containers: Boxes from the parent at 0,
    // Wallet from the child at 1.
    const auto& handlers = child.Resolve<Shop>().handlers;
    ASSERT_EQ(handlers.size(), 2u);
    EXPECT_EQ(handlers[0]->Name(), "boxes");
    EXPECT_EQ(parent.TryResolve<Shop>(), nullptr) << "a parent never sees its child";
}

TEST(Container, InstantiateWithExtraArgumentsLazyAndOptional) {
    Container container;
    container.Bind<Wallet>().As<IWallet>().Lazily();
    container.Bind<Shop>();
    // Without its own type in the binding, Boxes can be reached through the interface alone, so
    // the Optional<Boxes> in Window stays empty.
    container.Bind<Boxes>().As<IRewardHandler>().NotAsSelf();
    container.Build();
    int level = 7;
    // Window is not bound anywhere: Instantiate makes one for the caller and fills the int&
    // parameter from the argument given here.
    auto window = container.Instantiate<Window>(level);
    EXPECT_EQ(window->level, &level);
    EXPECT_EQ(window->missing, nullptr) << "Boxes is bound only as IRewardHandler";
    // The lazy handle must lead to the container's own wallet, not to a second one.
    EXPECT_EQ(&window->wallet.Get(), &container.Resolve<IWallet>());
}

TEST(Container, InstancesIdsAndMissingBindings) {
    // The container refers to these objects and does not copy them, as the address checks below
    // show. Declared before it, they outlive it.
    Camera main{"mainCam"}, ui{"uiCam"};
    Container container;
    container.Bind<Camera>().FromInstance(main).WithId("mainCam");
    container.Bind<Camera>().FromInstance(ui).WithId("uiCam");
    container.Bind<Follower>();
    container.Build();
    EXPECT_EQ(container.Resolve<Follower>().camera, &ui);
    EXPECT_EQ(&container.Resolve<Camera>("mainCam"), &main);
    // A plain request does not fall back to a binding that has an id, even though two cameras are
    // bound.
    EXPECT_THROW((void)container.Resolve<Camera>(), engine::ResolveError) << "no binding without an id";
    EXPECT_THROW((void)container.Resolve<Shop>(), engine::ResolveError);
}

TEST(Container, AnInstanceWiredByHandIsNotInjectedAgain) {
    struct Wired {
        int injections = 0;
        void Inject(IWallet&) { ++injections; }
    };
    Wired wired;
    engine::Container container;
    container.Bind<Wired>().FromInstance(wired).WithoutInjection();
    container.Build();  // no wallet is bound: injecting would throw
    EXPECT_EQ(wired.injections, 0);
    EXPECT_EQ(&container.Resolve<Wired>(), &wired);
}

TEST(Container, EveryMissingRequiredTypeIsNamedAndTheObjectIsLeftUntouched) {
    struct Needy {
        bool injected = false;
        // Mixes required and tolerated needs: the interface, the lazy shop and the named camera
        // must exist, while the optional may be empty and the list may have no entries.
        void Inject(IWallet&, engine::Optional<Boxes>, engine::Lazy<Shop>, engine::Named<Camera, "uiCam">,
                    std::vector<IRewardHandler*>) {
            injected = true;
        }
    };
    Container container;
    container.Build();
    Needy needy;
    try {
        // All needs are checked before the method is called, so a failure reports them together
        // and leaves the object as it was.
        container.Inject(needy);
        FAIL() << "nothing is bound";
    } catch (const engine::MissingBindings& error) {
        EXPECT_EQ(error.Missing(),
                  (std::vector<std::string>{"(anonymous namespace)::IWallet", "(anonymous namespace)::Shop",
                                            "(anonymous namespace)::Camera with id uiCam"}))
            << "the optional one and the list are not required; a lazy one is";
        EXPECT_NE(std::string(error.what()).find("Needy needs (anonymous namespace)::IWallet, "),
                  std::string::npos)
            << error.what();
    }
    EXPECT_FALSE(needy.injected);
}

TEST(Container, ALazyNeedOfAServiceAskedForBeforeTheBuildIsCheckedOnceEverythingIsBound) {
    struct Early {
        engine::Lazy<IWallet> wallet;
        void Inject(engine::Lazy<IWallet> w) { wallet = w; }
    };
    struct Orphan {
        void Inject(engine::Lazy<Shop>) {}
    };
    struct Purse : IWallet {};
    Container container;
    container.Bind<Early>();
    // The wallet is not bound yet at this point. A lazy need lets the object be made anyway, and
    // the check for it waits until Build.
    Early& early = container.Resolve<Early>();  // asked for while the bindings are still being declared
    container.Bind<Purse>().As<IWallet>();
    EXPECT_NO_THROW(container.Build());
    EXPECT_EQ(&early.wallet.Get(), &container.Resolve<IWallet>());

    // The same early request, but the shop is still unbound when Build runs, so the postponed
    // check has to fail there.
    Container lacking;
    lacking.Bind<Orphan>();
    (void)lacking.Resolve<Orphan>();
    try {
        lacking.Build();
        FAIL() << "nothing ever binds the shop";
    } catch (const engine::ResolveError& error) {
        EXPECT_NE(std::string(error.what()).find("Orphan needs (anonymous namespace)::Shop"),
                  std::string::npos)
            << error.what();
    }
}

TEST(Container, BuildWiresWhatItCanAndThenNamesEveryBindingThatLacksSomething) {
    journal.clear();
    struct Lonely {
        void Inject(Shop&) {}
    };
    Container container;
    container.Bind<Lonely>();
    container.Bind<Boxes>().As<IRewardHandler>();
    // Its Optional<Boxes> is not among the names in the error, while the lazy wallet is, as it is
    // required.
    container.Bind<Window>();  // lacks the extra level and the shop
    try {
        container.Build();
        FAIL() << "two bindings lack a shop";
    } catch (const engine::ResolveError& error) {
        // One error covers both bindings: Build goes on after the first failure instead of
        // stopping at Lonely.
        const std::string text = error.what();
        EXPECT_NE(text.find("Lonely needs (anonymous namespace)::Shop"), std::string::npos) << text;
        EXPECT_NE(
            text.find("Window needs (anonymous namespace)::Shop, int and (anonymous namespace)::IWallet"),
            std::string::npos)
            << text;
    }
    EXPECT_EQ(container.ResolveAll<IRewardHandler>().size(), 1u) << "the rest is still there";
    // Being asked for by two others does not create a binding for Shop.
    EXPECT_FALSE(container.Binds<Shop>());
}
