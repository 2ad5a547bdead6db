#pragma once

#include <string>
#include <string_view>

#include "engine/scene/routine.hpp"

namespace od::analytics {

class AppUtils {
public:
    static int GetAppLaunchCount();
    static bool IsFirstAppLaunch() { return GetAppLaunchCount() == 1; }
    static void IncrementAppLaunchCount();

    /// Ends once the device is on a network, looking again after every `tryDelaySeconds` of game time.
    static Routine CheckForInternet(double tryDelaySeconds);
};

class LanguageHelper {
public:
    /// For a phone's number of its system language; "EN" for an unknown one.
    static std::string_view Get2LetterISOCode(int systemLanguage);
};

/// A language or country as events carry it: its first two characters in lower case, or "zz" when it is shorter.
std::string TwoLetterCode(std::string_view code);

}  // namespace od::analytics
