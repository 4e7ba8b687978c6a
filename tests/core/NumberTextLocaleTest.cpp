// Number text is the same whatever the process locale: a client started under
// a locale whose decimal mark is a comma still writes "0.5".

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "core/Numbers.h"
#include "core/TextFormat.h"

namespace {

// Switches the process to a locale whose decimal mark is a comma while it
// lives, when one is installed; puts the previous locale back at its end.
class CommaDecimalLocale {
public:
    CommaDecimalLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8", "ru_RU.UTF-8"})
            if (std::setlocale(LC_ALL, name) && std::string(std::localeconv()->decimal_point) == ",") {
                name_ = name;
                return;
            }
        std::setlocale(LC_ALL, previous_.c_str());
    }
    ~CommaDecimalLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
    CommaDecimalLocale(const CommaDecimalLocale&) = delete;
    CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

    const std::string& Name() const { return name_; }

private:
    std::string previous_;
    std::string name_;
};

TEST(NumberTextLocaleTest, FloatsAndDoublesUseAPointUnderACommaDecimalLocale) {
    CommaDecimalLocale locale;
    if (locale.Name().empty())
        GTEST_SKIP() << "no locale with a comma decimal mark is installed "
                        "(generate one: localedef -i de_DE -f UTF-8 de_DE.UTF-8)";
    EXPECT_EQ(korv::FloatToString(0.5f), "0.5");
    EXPECT_EQ(korv::FloatToString(100.0f / 3.0f), "33.33333");
    EXPECT_EQ(korv::FloatToString(1e7f), "1E+07");
    EXPECT_EQ(korv::DoubleToString(0.1 + 0.2), "0.3");
    EXPECT_EQ(korv::DoubleToString(-1.5e-7), "-1.5E-07");
    EXPECT_EQ(korv::Format("{0}", 2.25f), "2.25");
    EXPECT_EQ(korv::Format("{0:F2}", 1234.5678), "1234.57");
    EXPECT_EQ(korv::Format("{0:0.00}", 0.125), "0.13");
    EXPECT_EQ(korv::Format("{0:P1}", 0.5f), "50.0 %");
    EXPECT_EQ(korv::Format("{0:F3}", 1.5e-5), "0.000");
    EXPECT_EQ(korv::Format("{0:F1}", 9.96e12), "9960000000000.0");
}

}  // namespace
