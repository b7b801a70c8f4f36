#pragma once

#include <locale>

namespace tavo::util::test {

/// Gives the process a global locale with the given number punctuation for the lifetime of the
/// object, to show that a result does not depend on it.
class GlobalLocale {
public:
    explicit GlobalLocale(std::numpunct<char>* punctuation)
        : previous_(std::locale::global(std::locale(std::locale::classic(), punctuation))) {}
    ~GlobalLocale() { std::locale::global(previous_); }
    GlobalLocale(const GlobalLocale&) = delete;
    GlobalLocale& operator=(const GlobalLocale&) = delete;

private:
    std::locale previous_;
};

}  // namespace tavo::util::test
