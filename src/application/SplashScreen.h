#pragma once

class VYRUnicodeString;

/// Takes the command line with its arguments joined, and turns it to lower case. Answers 0 when "-h", "/h", "-batch" or
/// the like stands anywhere in it, even inside a path.
int IsSplashScreenToBeLaunched(VYRUnicodeString& arguments);

/// Shows the picture that the application's resource catalog names, if it names one.
void LaunchSplashScreen();

/// Whether the program has shown a splash screen before it loaded the toolkit, which none does here.
inline int SplashScreenIsDone()
{
    return 0;
}
