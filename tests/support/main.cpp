/*
 * Runs the tests inside one Qt application, with the workbook reader sought in the built programs'
 * folder.
 */
#include "platform/files/workbook.h"
#include "support/outside.h"

#include <QCoreApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const QCoreApplication application(argc, argv);
    qal::seek_workbook_reader_in(qal::built_program({}));
    return RUN_ALL_TESTS();
}
