#include "core/l_VYRDlgRsc.h"

#include "VYRRscCatalog.h"
#include "application/l_VYRInteractiveApplication.h"

const VYRString l_VYRDlgRsc::CatalogName = "Dialog2";

namespace {

VYRString forCurrentLook(const VYRString& key)
{
    using Application = l_VYRInteractiveApplication;
    return key + (Application::LookY6 ? ".Y6" : Application::LookY5 ? ".Y5" : ".Y4");
}

bool read(const VYRString& key, VYRString& value)
{
    return VYRRscCatalog::BuildResource(l_VYRDlgRsc::CatalogName, key, value);
}

int toInt(const VYRString& text, int defaultValue)
{
    VYRUnicodeString(text).ConvertToNum(&defaultValue, "%d");
    return defaultValue;
}

} // namespace

void l_VYRDlgRsc::Init()
{
    static constexpr std::pair<Color*, const char*> colors[] = {
        {&MenuBarBackgroundColor, "MenuBarBackground.color"},
        {&MenuBarTextColor, "MenuBarText.color"},
        {&SubMenuTextColor, "SubMenuText.color"},
        {&StatusBarBackgroundColor, "StatusBarBackground.color"},
        {&BorderColor, "BorderColor.color"},
        {&SpecialPushButtonFrameColor, "SpecialPushButtonFrame.color"},
        {&RegularPushButtonFrameColor, "RegularPushButtonFrame.color"},
        {&RegularPushButtonColor, "RegularPushButton.color"},
        {&PushButtonDownColor, "PushButtonDown.color"},
        {&RegularPushButtonTextColor, "RegularPushButtonText.color"},
        {&InactivePushButtonTextColor, "InactivePushButtonText.color"},
        {&PowerInputEditorColor, "PowerInputEditor.color"},
        {&PowerInputTextColor, "PowerInputText.color"},
        {&ToolBarHandleColor, "ToolBarHandle.color"},
    };
    static constexpr std::pair<int*, const char*> sizes[] = {
        {&PowerInputEditorWidth, "PowerInputEditor.width"},
        {&PowerInputEditorHeightMargin, "PowerInputEditor.heightmargin"},
        {&PowerInputEditorRightMargin, "PowerInputEditor.rightmargin"},
        {&PowerInputEditorBottomMargin, "PowerInputEditor.bottommargin"},
        {&StatusBarTextMinLength, "StatusBarText.minlength"},
        {&StatusBarLeftOffset, "StatusBar.leftoffset"},
        {&ToolBarHandleThickness, "ToolBarHandle.thickness"},
        {&DockBarSeparatorThickness, "DockBarSeparator.thickness"},
    };
    for (const auto& [color, key] : colors)
        *color = GetRGBRsc(key, 0, 0, 0);
    for (const auto& [size, key] : sizes)
        *size = GetInt(key, 0);
}

int l_VYRDlgRsc::GetInt(const VYRString& key, const int& defaultValue)
{
    return toInt(GetString(key, {}), defaultValue);
}

VYRString l_VYRDlgRsc::GetString(const VYRString& key, const VYRString& defaultValue)
{
    VYRString value;
    return read(forCurrentLook(key), value) || read(key, value) ? value : defaultValue;
}

l_VYRDlgRsc::Color l_VYRDlgRsc::GetRGBRsc(const VYRString& key, int red, int green, int blue)
{
    int found = 0;
    const Color color = InternalGetRGBRsc(forCurrentLook(key), red, green, blue, found);
    return found ? color : InternalGetRGBRsc(key, red, green, blue, found);
}

l_VYRDlgRsc::Color l_VYRDlgRsc::InternalGetRGBRsc(const VYRString& key, int red, int green, int blue, int& found)
{
    found = 0;
    const auto component = [&](const char* suffix, int level) {
        if (VYRString value; read(key + suffix, value)) {
            found = 1;
            level = toInt(value, level);
        }
        return static_cast<Color>(level) & 0xFF;
    };
    return component(".R", red) | component(".G", green) << 8 | component(".B", blue) << 16;
}
