#pragma once

#include "game/framework/widgets/tab.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Label;
struct SpriteFrame;
struct BuildContext;
}  // namespace engine

namespace veloria {

template <class T>
class TabsController;

/// The pages of the widget gallery.
enum class GalleryPage { None, Engine, Buttons, Rows };
BOOST_DESCRIBE_ENUM(GalleryPage, None, Engine, Buttons, Rows)

/// A tab of the widget gallery; its badge shows while its page has news.
class GalleryTab : public Tab<GalleryPage> {
public:
    [[nodiscard]] const char* TypeName() const override { return "GalleryTab"; }
    [[nodiscard]] GalleryPage Type() const override { return _page; }
    void ShowNotificator(bool isAvailable) override;
    void SetPage(GalleryPage page) { _page = page; }
    /// Markup: the icon by sprite name.
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    void OnStart() override;

private:
    GalleryPage _page = GalleryPage::None;
    std::string _caption;
    const engine::SpriteFrame* _icon = nullptr;
    int _news = 0;  ///< the badge's count; 0 hides it
    bool _constructed = false;
    friend class GalleryTabs;
    BOOST_DESCRIBE_CLASS(GalleryTab, (), (), (), (_page, _caption, _news))
};

/// The gallery's tab group: builds the controller over its tabs and names the current page.
class GalleryTabs : public engine::Component {
public:
    GalleryTabs();
    ~GalleryTabs() override;
    [[nodiscard]] const char* TypeName() const override { return "GalleryTabs"; }
    [[nodiscard]] TabsController<GalleryPage>* Controller() const { return _controller.get(); }
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

protected:
    void OnStart() override;

private:
    void ShowPage(GalleryPage page);

    engine::Label* _caption = nullptr;
    /// The page nodes in the order of the pages after None, by name anywhere on the canvas.
    std::vector<std::string> _pageNames;
    std::unique_ptr<TabsController<GalleryPage>> _controller;
    BOOST_DESCRIBE_CLASS(GalleryTabs, (), (), (), (_caption))
};

}  // namespace veloria
