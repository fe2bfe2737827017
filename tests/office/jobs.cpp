#include "tests/office/jobs.h"

const Job changingAField("ChangingAField", [](Desk &desk, const QStringList &arguments) {
    desk.OpenRegistry(arguments[0]);
    desk.GoTo(arguments[1].toInt());
    desk.Enter(arguments[2]);
    desk.clerk.Type(arguments[2] + '/' + arguments[3], arguments[4]);
    desk.Save();
});

const Job deletingAPupil("DeletingAPupil", [](Desk &desk, const QStringList &arguments) {
    desk.OpenRegistry(pupils);
    desk.GoTo(arguments.first().toInt());
    desk.Delete();
});
