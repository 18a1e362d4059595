#pragma once

#include "VYRString.h"

/// The look constants of the resource catalog "Dialog2". A value given for the current look level wins over the plain
/// one; a missing constant is 0.
class l_VYRDlgRsc {
public:
    /// red | green << 8 | blue << 16
    using Color = unsigned int;

    l_VYRDlgRsc() = delete;

    static void Init();

    static int GetInt(const VYRString& key, const int& defaultValue);
    static VYRString GetString(const VYRString& key, const VYRString& defaultValue);
    static Color GetRGBRsc(const VYRString& key, int red, int green, int blue);
    /// Reads exactly `key`, with no look level. One component is enough to count as found.
    static Color InternalGetRGBRsc(const VYRString& key, int red, int green, int blue, int& found);

    static const VYRString CatalogName;

    static inline Color MenuBarBackgroundColor;
    static inline Color MenuBarTextColor;
    static inline Color SubMenuTextColor;
    static inline Color StatusBarBackgroundColor;
    static inline Color BorderColor;
    static inline Color SpecialPushButtonFrameColor;
    static inline Color RegularPushButtonFrameColor;
    static inline Color RegularPushButtonColor;
    static inline Color PushButtonDownColor;
    static inline Color RegularPushButtonTextColor;
    static inline Color InactivePushButtonTextColor;
    static inline Color PowerInputEditorColor;
    static inline Color PowerInputTextColor;
    static inline Color ToolBarHandleColor;

    static inline int PowerInputEditorWidth;
    static inline int PowerInputEditorHeightMargin;
    static inline int PowerInputEditorRightMargin;
    static inline int PowerInputEditorBottomMargin;
    static inline int StatusBarTextMinLength;
    static inline int StatusBarLeftOffset;
    static inline int ToolBarHandleThickness;
    static inline int DockBarSeparatorThickness;
};
