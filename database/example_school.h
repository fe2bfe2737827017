#pragma once

/// The keys of the example school's rows. README.md in this folder tells what each is an example of.
namespace example {

/// `iDwgId`. An empty database has the first two as well.
namespace institute {
enum : int { aggregate = 1000001, lyceum, middleSchool };
}

/// `iDwgSedId`. An empty database has the first as well.
namespace site {
enum : int { lyceumMain = 1000011, lyceumBranch, middleSchool };
}

/// `iAnaId`
namespace person {
enum : int {
    italianTeacher = 1000001,
    mathsTeacher,
    teacherWithoutClasses = 1000009,
    retiredTeacher,
    secretary,
    son = 1000021,
    daughter,
    mother,
    father,
    withApostrophe,
    bornAbroad,
    neverEnrolled,
    motherOfNeverEnrolled,
    withoutFiscalCode,
    alsoWithoutFiscalCode,
    withoutBirthplace,
    beneficiary,
    otherSubject,
    adultLearner,
};
}

/// `iMatId`; the subject's `iMatRmaId` is 100 higher.
namespace subject {
enum : int {
    italian = 1000001,
    latin,
    english,
    history,
    philosophy,
    maths,
    physics,
    science,
    art,
    sport,
    french,
    frenchConversation,
    music,
    technology,
    computing,
    law,
};
}

/// `iIndId`
namespace track {
enum : int { scientific = 1000001, linguistic, musical };
}

/// `iPstId`
namespace plan {
enum : int { scientificLower = 1000001, scientificUpper, linguistic, middleSchool, extraMaths, unused, empty };
}

/// `iClsId`, by school year.
namespace lastYear {
enum : int { class1A = 1000101, class2A, class3A, class4A, class5A, class1B, class2B };
}
namespace thisYear {
enum : int { class1A = 1000201, class2A, class3A, class4A, class5A, class1B, class2B, class3B, class1C, class2C };
enum : int { middle1A = 1000211, middle2A, middle3A };
} // namespace thisYear
namespace nextYear {
enum : int { class1A = 1000301 };
}

/// `iAnsSesDwgId`
namespace session {
enum : int {
    lastYearFirst = 1000111,
    lastYearFinal,
    first = 1000211,
    final,
    middleSchoolFirst = 1000221,
    nextYearFirst = 1000311,
};
}

/// `iScaId`
namespace scale {
enum : int { decimal = 1, inWords = 1000001, empty };
}

/// `iCmpScaId`; the component's own `iCmpId` is 100 lower.
namespace component {
enum : int { written = 1000101, oral, practical, conduct };
}

} // namespace example
