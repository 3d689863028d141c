// SPDX-License-Identifier: MIT
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// A fresh directory under the system's temporary directory, removed with everything in it.
class CTempDir {
public:
    CTempDir() {
        // mkdtemp() writes the chosen name over the six X's, so it needs a string it may change.
        // If it fails, m_Path stays empty.
        std::string Pattern =
            (std::filesystem::temp_directory_path() / "tabrin-test-XXXXXX").string();
        if (mkdtemp(Pattern.data()) != nullptr)
            m_Path = Pattern;
    }
    ~CTempDir() {
        // The error code overload reports failures without throwing from the destructor.
        std::error_code Ignored;
        if (!m_Path.empty())
            std::filesystem::remove_all(m_Path, Ignored);
    }
    // A copy would remove the same directory a second time.
    CTempDir(const CTempDir&) = delete;
    CTempDir& operator=(const CTempDir&) = delete;

    const std::string& Path() const { return m_Path; }
    std::string operator/(const std::string& Name) const { return m_Path + "/" + Name; }

private:
    std::string m_Path;
};
