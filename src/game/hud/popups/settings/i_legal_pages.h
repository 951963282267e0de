#pragma once

namespace veloria {

/// Shows the privacy policy or the terms of use in the page viewer.
class ILegalPages {
public:
    virtual ~ILegalPages() = default;
    virtual void ShowPrivacy() = 0;
    virtual void ShowTerms() = 0;
};

}  // namespace veloria
