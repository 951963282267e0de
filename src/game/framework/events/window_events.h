#pragma once

#include "game/framework/events/event_subjects.h"
#include "game/framework/events/type_identity.h"

#include <boost/describe/class.hpp>

#include <any>
#include <string>

namespace veloria {

// Records of windows, popups and the to-do tasks' go-to buttons.

/// A full-screen or priority window opened, or a deferred one was opened from the queue.
struct OnOpenWindow {
    BaseWindow* Window = nullptr;
    std::string Source;
};
BOOST_DESCRIBE_STRUCT(OnOpenWindow, (), (Window, Source))

struct OnCloseWindow {
    BaseWindow* Window = nullptr;
};
BOOST_DESCRIBE_STRUCT(OnCloseWindow, (), (Window))

struct OnOpenPopupWindow {
    PopupWindow* Window = nullptr;
    bool HideFullScreenWindow = false;
    std::string Source;
};
BOOST_DESCRIBE_STRUCT(OnOpenPopupWindow, (), (Window, HideFullScreenWindow, Source))

struct OnClosePopupWindow {
    PopupWindow* Window = nullptr;
};
BOOST_DESCRIBE_STRUCT(OnClosePopupWindow, (), (Window))

struct OnCloseButtonPressed {
    BaseWindow* Window = nullptr;
};
BOOST_DESCRIBE_STRUCT(OnCloseButtonPressed, (), (Window))

/// An in-world popup opened; the others close.
struct OnOpenLocalPopup {
    ILocalPopup* Popup = nullptr;
};
BOOST_DESCRIBE_STRUCT(OnOpenLocalPopup, (), (Popup))

/// A tap that closes every in-world popup.
struct OnCloseLocalPopup {};
BOOST_DESCRIBE_STRUCT(OnCloseLocalPopup, (), ())

struct OnPressCloseFullScreenWindow {};
BOOST_DESCRIBE_STRUCT(OnPressCloseFullScreenWindow, (), ())

/// A to-do task's go-to button: the window of `WindowType` (or the world object that answers) shows the way.
struct OnGoTo {
    std::string Source;
    TypeIdentity WindowType;
    std::any Argument1;
    std::any Argument2;
    std::any Argument3;
};
BOOST_DESCRIBE_STRUCT(OnGoTo, (), (Source, WindowType, Argument1, Argument2, Argument3))

}  // namespace veloria
