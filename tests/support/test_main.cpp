#include "tests/support/test_application.h"

#include <gmock/gmock.h>

int main(int argc, char *argv[])
{
    testing::InitGoogleMock(&argc, argv);
    const TestApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
