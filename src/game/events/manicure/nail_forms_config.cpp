/*
 * Turns JSON text into checked nail form designs and looks them up by form. The text is first read
 * into plain stored records whose points are bare number lists; Load then converts the points,
 * drops records that break a rule and keeps the rest in the order listed. An unusable base curve
 * fails the whole load, because the forms are checked against it, while a bad form costs only
 * itself.
 */
#include "game/events/manicure/nail_forms_config.h"

#include "engine/data/json_describe.h"

#include <fmt/format.h>
#include <boost/describe/class.hpp>
#include <boost/describe/enum_to_string.hpp>

#include <algorithm>
#include <optional>

namespace veloria {

namespace {

using StoredPoint = std::vector<float>;

struct StoredForm {
    NailFormType Form = NailFormType::Type1;
    std::vector<StoredPoint> Origin;
    std::vector<StoredPoint> Target;
    std::vector<StoredPoint> Limits;
    std::vector<std::size_t> Left;
    std::vector<std::size_t> Front;
    std::vector<std::size_t> Right;
    StoredPoint LeftNormal;
    StoredPoint RightNormal;
    float PointsTargetDistanceThreshold = 0;
};
BOOST_DESCRIBE_STRUCT(StoredForm, (),
                      (Form, Origin, Target, Limits, Left, Front, Right, LeftNormal, RightNormal,
                       PointsTargetDistanceThreshold))

struct StoredForms {
    std::vector<StoredPoint> BaseCurve;
    std::vector<StoredForm> Forms;
};
BOOST_DESCRIBE_STRUCT(StoredForms, (), (BaseCurve, Forms))

std::optional<engine::Vec2> Point(const StoredPoint& stored) {
    // The length is checked here because a stored point is a list of any size: [1, 2] converts,
    // while [] and [1, 2, 3] do not.
    if (stored.size() != 2) return std::nullopt;
    return engine::Vec2{stored[0], stored[1]};
}

std::optional<std::vector<engine::Vec2>> Points(const std::vector<StoredPoint>& stored) {
    std::vector<engine::Vec2> points;
    for (const StoredPoint& one : stored) {
        const auto point = Point(one);
        // One bad point voids the whole list, since skipping it would shift the indices that Left,
        // Front and Right use.
        if (!point) return std::nullopt;
        points.push_back(*point);
    }
    return points;
}

}  // namespace

bool NailFormsConfig::Load(std::string_view json, std::string* error, std::vector<std::string>* problems) {
    auto stored = engine::FromJsonText<StoredForms>(json, error);
    if (!stored) return false;
    auto base = Points(stored->BaseCurve);
    // Both exits with false come before any member is written, so a failed load leaves the earlier
    // curve and forms in place.
    if (!base || base->size() < 2) {
        if (error) *error = "the base curve needs at least two points of two numbers";
        return false;
    }
    _baseCurve = std::move(*base);
    _forms.clear();
    for (const StoredForm& form : stored->Forms) {
        const char* name = boost::describe::enum_to_string(form.Form, "?");
        const auto report = [&](const std::string& why) {
            if (problems) problems->push_back(fmt::format("the form {} is left out: {}", name, why));
        };
        auto origin = Points(form.Origin);
        auto target = Points(form.Target);
        auto limits = Points(form.Limits);
        const auto left = Point(form.LeftNormal);
        const auto right = Point(form.RightNormal);
        if (!origin || !target || !limits || !left || !right) {
            report("a point is not two numbers");
            continue;
        }
        // Only forms already accepted are searched, so the first valid record wins and a rejected
        // one does not block a later record of the same form.
        if (Find(form.Form)) {
            report("it is listed twice");
            continue;
        }
        // The values are matched to the design's fields by position. Swapping two lists of the
        // same type, such as Left and Right, would still compile. The stored threshold replaces
        // the design's default of 0.1.
        NailFormDesign design{form.Form,
                              std::move(*origin),
                              std::move(*target),
                              std::move(*limits),
                              form.Left,
                              form.Front,
                              form.Right,
                              *left,
                              *right,
                              form.PointsTargetDistanceThreshold};
        if (const std::string problem = design.Problem(_baseCurve); !problem.empty()) {
            report(problem);
            continue;
        }
        _forms.push_back(std::move(design));
    }
    return true;
}

const NailFormDesign* NailFormsConfig::Find(NailFormType form) const {
    // The pointer refers into the vector, so it must not be kept across another Load, which clears
    // and refills it.
    const auto found = std::ranges::find(_forms, form, &NailFormDesign::Form);
    return found == _forms.end() ? nullptr : &*found;
}

}  // namespace veloria
