#pragma once

namespace veltrix {

// A window whose texts follow the interface language.
class LanguageSwitch {
public:
    virtual void SetChineseCaptions() = 0;
    virtual void SetEnglishCaptions() = 0;

protected:
    ~LanguageSwitch() = default;
};

} // namespace veltrix
