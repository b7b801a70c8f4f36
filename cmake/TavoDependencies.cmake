# The Debian packages the code is built against (see scripts/packages.txt).

find_package(Boost 1.74 REQUIRED)
find_package(XercesC REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-8)
find_package(Threads REQUIRED)

if(TAVO_BUILD_TESTS)
    find_package(GTest REQUIRED)
endif()
