#pragma once

#include "registry/filter/filter_types.h"

#include <array>

// The texts that filters are built from.

/// What a filter is called, by category and by `TFilterType`.
extern const std::array<std::array<QString, 3>, 7> FilterBase_Description;

/// The positions in `AnaFilters`, with what fills each condition.
enum FilterCondition {
    byCategory = 0,            ///< its key
    byBirthYear = 1,           ///< a comparison operator, the year
    byClass = 2,               ///< its key
    bySchoolYear = 3,          ///< the year's first day
    byYearAndInstitute = 4,    ///< the year's first day, the institute's key
    bySite = 5,                ///< its key
    bySurname = 6,             ///< a quoted LIKE pattern
    fromCode = 7,              ///< a registry code with its apostrophes doubled
    upToCode = 8,              ///< the same
    byPayrollCategory = 9,     ///< its key
    byQualification = 10,      ///< its key
    byFinancialYear = 12,      ///< its key
    byStaffKind = 13,          ///< its key
    byAggregateInstitute = 14, ///< its key
    byYearAndSite = 15,        ///< the year's first day, the site's key
};

/// Conditions that can follow any of the SELECTs below that has their tables. Fill them with `QString::arg`.
extern const std::array<QString, 19> AnaFilters;

/// By name, birth date, fiscal code and registry code.
extern const std::array<QString, 4> AnaOrdersBy;

// Each of these is one line, and ends with the condition that the subject is not deleted.

QString GeneralSelect();
QString StaffSelect();
/// The enrolled pupils with their class and site, for the conditions of one school year.
QString PupilsWithClassesSelect();
/// Each pupil once, whatever her enrolments.
QString PupilsSelect();
