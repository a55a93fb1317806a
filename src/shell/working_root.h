#pragma once

#include <QString>

#include <vector>

namespace qal {

/// The folders that a run of the program works in, all as real paths.
struct WorkingRoot {
    QString cur_dir;          ///< the launch folder
    QString p_main;           ///< the working root, with one sub-folder for each year
    QString sys_dir;          ///< the folder of the book last opened or verified; at first the newest year's. The
                              ///< spare folder prompt sets it as typed, which may leave it relative or empty
    std::vector<int> tb_lata; ///< the years that have a folder, ascending

    /// The folder of a year, which need not exist.
    QString year_folder(int year) const { return p_main + '/' + QString::number(year); }
};

} // namespace qal
