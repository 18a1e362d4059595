#include "VYRDlgServices.h"

#include "windows/l_VYRDlgWindow.h"

int VYRDlgAModalWindowIsDisplayed()
{
    return l_VYRDlgWindow::AModalWindowIsDisplayed != 0;
}
