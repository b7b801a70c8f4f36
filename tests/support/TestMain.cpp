#include <gtest/gtest.h>

#include <xercesc/util/PlatformUtils.hpp>

// Xerces is initialised once per process by its user: in production the host, here the test main.
int main(int argc, char** argv) {
    xercesc::XMLPlatformUtils::Initialize();
    testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    xercesc::XMLPlatformUtils::Terminate();
    return rc;
}
