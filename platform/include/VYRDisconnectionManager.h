#pragma once

/// Tells code that must act when the display connection ends where the application keeps its top-level widget.
class VYRDisconnectionManager {
public:
    /// Never null.
    static VYRDisconnectionManager* GetManager();

    /// Takes the address of the variable that holds the widget; null to forget it.
    void SetWidget(void* address) { widgetAddress = address; }
    void* GetWidget() const { return widgetAddress; }

private:
    void* widgetAddress = nullptr;
};
