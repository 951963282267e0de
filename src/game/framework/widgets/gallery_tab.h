#pragma once

#include "game/framework/widgets/tab.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <memory>

namespace engine {
class Label;
}  // namespace engine

namespace veloria {

template <class T>
class TabsController;

/// The pages of the widget gallery.
enum class GalleryPage { None, Buttons, Rows, Layout };
BOOST_DESCRIBE_ENUM(GalleryPage, None, Buttons, Rows, Layout)

/// A tab of the widget gallery; its badge shows while its page has news.
class GalleryTab : public Tab<GalleryPage> {
public:
    [[nodiscard]] const char* TypeName() const override { return "GalleryTab"; }
    [[nodiscard]] GalleryPage Type() const override { return _page; }
    void ShowNotificator(bool isAvailable) override;
    void SetPage(GalleryPage page) { _page = page; }

    void OnStart() override;

private:
    GalleryPage _page = GalleryPage::None;
    bool _news = false;
    bool _constructed = false;
    friend class GalleryTabs;
    BOOST_DESCRIBE_CLASS(GalleryTab, (), (), (), (_page, _news))
};

/// The gallery's tab group: builds the controller over its tabs and names the current page.
class GalleryTabs : public engine::Component {
public:
    GalleryTabs();
    ~GalleryTabs() override;
    [[nodiscard]] const char* TypeName() const override { return "GalleryTabs"; }
    [[nodiscard]] TabsController<GalleryPage>* Controller() const { return _controller.get(); }

protected:
    void OnStart() override;

private:
    engine::Label* _caption = nullptr;
    std::unique_ptr<TabsController<GalleryPage>> _controller;
    BOOST_DESCRIBE_CLASS(GalleryTabs, (), (), (), (_caption))
};

}  // namespace veloria
