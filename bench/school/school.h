#pragma once

#include <QString>

/// How large a generated school is. Everything else in it follows from these.
struct SchoolSize
{
    int subjects;
    int classesPerYear;

    int Staff() const { return subjects - 3 * Pupils(); }
    /// Each has two parents among the subjects.
    int Pupils() const { return subjects * 33 / 100; }
};

/// The folder of the build in which the generated schools are kept between runs.
QString SchoolsFolder();

/// Puts a copy of the school of this size at `path`. It is generated first, unless these scripts have done so.
void CopySchool(SchoolSize size, const QString &path);
