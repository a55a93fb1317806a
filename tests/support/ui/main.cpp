/*
 * Runs all the tests in one process; the off-screen settings come before the application because
 * Qt reads them while that is constructed.
 */
#include "platform/files/workbook.h"
#include "platform/ui/application.h"
#include "support/outside.h"
#include "support/ui/off_screen.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    const qal::test::OffScreen screen;
    testing::InitGoogleMock(&argc, argv);
    const qal::ui::Application application(argc, argv);
    qal::seek_workbook_reader_in(qal::built_program({}));
    return RUN_ALL_TESTS();
}
