#pragma once

#include "core/GlobalXResources.h"

class VYRString;
class VYRUnicodeString;

/// Reads the colours, fonts and standard labels from the catalogs "Dialog". The catalogs are open only during
/// InitXResources; at other times the two lookups answer the built-in defaults.
class l_VYRDlgXResources {
public:
    l_VYRDlgXResources() = delete;

    /// Fills GlobalXResources, the look constants and the labels of the shared block, converting for `widget`'s visual.
    static void InitXResources(Widget widget);

    /// Both answer 1 when the key is known, and otherwise leave the output alone.
    static int getRSCResourceValue(const VYRString& key, VYRString& value);
    static int getNLSResourceValue(const VYRString& key, VYRUnicodeString& text);

    /// A text that does not convert leaves the output alone.
    static void getPixel(Widget widget, const char* text, Pixel* pixel);
    static void getFontList(Widget widget, const char* text, XmRenderTable* table);
};
