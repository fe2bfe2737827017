#pragma once

#include "database/example_school.h"
#include "tests/office/desk.h"
#include "tests/support/database_test.h"
#include "tests/support/firebird_server.h"

/// The example school on a server. The test's own connection is the administrator's, and MARIA is an ordinary login.
class OfficeTest : private FirebirdServer, public DatabaseTest
{
protected:
    OfficeTest() : DatabaseTest(DatabaseKind::Example, [this](const QString &file) { return Administrator(file); }) {}

    FirebirdServer &server = *this;
    const ConnectionSettings maria = server.AddLogin("MARIA", "segreta", databaseFile);
};
