/*
 * Checks that described classes can be read, written and called by member name, including their
 * private members. The fixture registers three small services under their names before each test
 * and resets the process-wide state after it. Lookups start from the object's actual type or from
 * a typeid, and values travel as ReflectedValue or as the type the caller names. Members that are
 * missing, static when not asked for, or of the wrong kind raise ReflectionError.
 */
#include "engine/core/process_state.h"
#include "game/framework/reflection/reflection_util.h"

#include <gtest/gtest.h>
#include <boost/describe/class.hpp>

#include <string>

namespace {

using namespace veloria;

// The gap between 0 and 3 matters: writing the number 3 must give Angry by its value, not by its
// position.
enum class Mood { Calm = 0, Angry = 3 };

class ServiceBase {
public:
    // Makes the class polymorphic, so the derived service behind a ServiceBase reference can be
    // recognised at run time.
    virtual ~ServiceBase() = default;
    int publicLevel = 1;

private:
    // The four lists are bases, public, protected and private members. The macro stands inside the
    // class so that it may name private members, and a member left out of the lists cannot be
    // found by name.
    BOOST_DESCRIBE_CLASS(ServiceBase, (), (publicLevel), (), ())
};

/// A service whose settings the developer panel changes without public setters.
class RateUsService : public ServiceBase {
public:
    [[nodiscard]] bool Shown() const { return _shown; }

private:
    bool _shown = false;
    std::int64_t _sessions = 12;
    Mood _mood = Mood::Calm;
    std::string _lastAnswer = "X";
    const int _fixed = 3;
    static inline int _openedTotal = 0;

    // Returns the new total, so a call with 8 on a fresh service gives 12 + 8 = 20.
    int Bump(int by) { return static_cast<int>(_sessions += by); }
    void Reset() { _sessions = 0; }
    static std::string Describe(std::string prefix, double value) {
        return prefix + std::to_string(int(value));
    }

    BOOST_DESCRIBE_CLASS(RateUsService, (ServiceBase), (), (),
                         (_shown, _sessions, _mood, _lastAnswer, _fixed, _openedTotal, Bump, Reset, Describe))
};

// Has no members of its own; it is there so that the list of derived types has a second entry.
class OtherService : public ServiceBase {
    BOOST_DESCRIBE_CLASS(OtherService, (ServiceBase), (), (), ())
};

class ReflectionTest : public ::testing::Test {
protected:
    ReflectionTest() {
        ReflectionRegistry::Register<ServiceBase>("ServiceBase");
        ReflectionRegistry::Register<RateUsService>("RateUsService");
        ReflectionRegistry::Register<OtherService>("OtherService");
    }
    void TearDown() override { engine::ProcessState::ResetAll(); }
};

}  // namespace

TEST_F(ReflectionTest, ReadsAndWritesNonPublicFieldsByTheActualType) {
    RateUsService service;
    ServiceBase& asBase = service;
    EXPECT_EQ(GetFieldValueFromTarget<std::int64_t>(asBase, "_sessions"), 12);
    EXPECT_EQ(GetFieldValueFromTarget<std::string>(service, "_lastAnswer"), "X");

    SetFieldValueOnTarget(asBase, true, "_shown");
    EXPECT_TRUE(service.Shown());
    // An enum field accepts a plain integer, and reading it back as Mood gives the enumerator.
    SetFieldValueOnTarget(service, std::int32_t{3}, "_mood");
    EXPECT_EQ(GetFieldValueFromTarget<Mood>(service, "_mood"), Mood::Angry);

    // The final true asks for a static field. The overload that takes a typeid needs no object and
    // writes the same shared variable.
    SetFieldValueOnTarget(service, std::int32_t{5}, "_openedTotal", true);
    EXPECT_EQ(GetFieldValueFromTarget<int>(service, "_openedTotal", true), 5);
    SetFieldValueOnTarget(typeid(RateUsService), std::int32_t{7}, "_openedTotal");
    EXPECT_EQ(GetFieldValueFromTarget<int>(service, "_openedTotal", true), 7);
}

TEST_F(ReflectionTest, MissingMembersAndWrongKindsAreErrors) {
    RateUsService service;
    EXPECT_TRUE(DoesFieldExist(&service, "_sessions"));
    // The existence test finds static fields without being asked, whereas reading this one without
    // the flag throws below.
    EXPECT_TRUE(DoesFieldExist(&service, "_openedTotal"));
    EXPECT_FALSE(DoesFieldExist(&service, "_missing"));
    EXPECT_FALSE(DoesFieldExist<RateUsService>(nullptr, "_sessions"));
    EXPECT_FALSE(DoesFieldExist(&service, "_fixed"));  // a constant cannot be set, so it is not offered

    EXPECT_THROW((void)GetFieldValueFromTarget(service, "_missing"), ReflectionError);
    EXPECT_THROW((void)GetFieldValueFromTarget(service, "_openedTotal"),
                 ReflectionError);  // static, not asked
    // Text is not converted to a bool: a value of the wrong kind is refused.
    EXPECT_THROW(SetFieldValueOnTarget(service, std::string("yes"), "_shown"), ReflectionError);
    EXPECT_THROW(SetFieldValueOnTarget(typeid(RateUsService), 1, "_sessions", false), ReflectionError);
    // Caught by hand because the message is compared too; FAIL covers the case where nothing is
    // thrown.
    try {
        SetFieldValueOnTarget(typeid(RateUsService), 1, "_nothing");
        FAIL();
    } catch (const ReflectionError& error) {
        EXPECT_STREQ(error.what(), "Field with name _nothing not found in type RateUsService");
    }
    // A type that was never passed to Register has no table to look in.
    struct Unregistered {
    } unknown;
    EXPECT_THROW((void)GetFieldValueFromTarget(unknown, "x"), ReflectionError);
}

TEST_F(ReflectionTest, CallsNonPublicMethods) {
    RateUsService service;
    const ReflectedValue by[] = {std::int32_t{8}};
    EXPECT_EQ(InvokeMethod<int>(service, "Bump", by), 20);
    // A void method yields an empty ReflectedValue.
    EXPECT_EQ(InvokeMethod(service, "Reset"), ReflectedValue());
    EXPECT_EQ(GetFieldValueFromTarget<std::int64_t>(service, "_sessions"), 0);
    const ReflectedValue describe[] = {std::string("level "), 4.0};
    EXPECT_EQ(InvokeStaticMethod(typeid(RateUsService), "Describe", describe),
              ReflectedValue(std::string("level 4")));
    EXPECT_THROW(InvokeMethod(service, "Bump"), ReflectionError);  // an argument short
    EXPECT_THROW(InvokeMethod(service, "Describe", describe),
                 ReflectionError);  // static, not an instance method
}

// Reading a value considers only non-public fields, so publicLevel exists on the base and still
// cannot be read. The existence test looks at the type's own table, so the derived service does
// not report it.
TEST_F(ReflectionTest, PublicFieldsAreOnlyFoundByTheExistenceTest) {
    RateUsService service;
    EXPECT_FALSE(DoesFieldExist(&service, "publicLevel"));  // a base's fields belong to the base's table
    ServiceBase base;
    EXPECT_TRUE(DoesFieldExist(&base, "publicLevel"));
    EXPECT_THROW((void)GetFieldValueFromTarget(base, "publicLevel"), ReflectionError);
    // The names come in the order of registration; sorted by name, OtherService would be first.
    EXPECT_EQ(GetDerivedTypesAsString(typeid(ServiceBase)), "RateUsService, OtherService");
}
