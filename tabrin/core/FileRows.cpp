// SPDX-License-Identifier: MIT
#include "FileItem.h"

#include <algorithm>
#include <cstring>

// Names are copied, each with a closing zero, into heap blocks that stay where they are while the
// array of rows grows. push_back copies a row and points its name at the stored copy, so rows and
// their store must live together. Absorb takes over the blocks of another store without copying a
// name.
std::string_view NameStore::Add(std::string_view Name) {
    const std::size_t Need = Name.size() + 1;
    if (m_Blocks.empty() || m_Used + Need > BlockSize) {
        const std::size_t Size = std::max(BlockSize, Need);
        m_Filled.reserve(m_Blocks.size()); // so that nothing below fails half done
        m_Blocks.push_back(std::make_unique_for_overwrite<char[]>(Size));
        // m_Filled holds the used length of every block but the last, whose length is m_Used.
        if (m_Blocks.size() > 1)
            m_Filled.push_back(m_Used);
        m_Used = 0;
    }
    char* At = m_Blocks.back().get() + m_Used;
    if (!Name.empty())
        std::memcpy(At, Name.data(), Name.size());
    At[Name.size()] = '\0';
    m_Used += Need;
    return std::string_view(At, Name.size());
}

void NameStore::Absorb(NameStore&& Other) {
    if (Other.m_Blocks.empty())
        return;
    if (m_Blocks.empty()) {
        *this = std::move(Other);
        return;
    }
    // Both reserves come before any change, so a lack of memory leaves both stores whole. With 3
    // and 2 blocks, m_Filled goes from 2 lengths to 4.
    m_Filled.reserve(m_Filled.size() + Other.m_Blocks.size());
    m_Blocks.reserve(m_Blocks.size() + Other.m_Blocks.size());
    m_Filled.push_back(m_Used);
    m_Filled.insert(m_Filled.end(), Other.m_Filled.begin(), Other.m_Filled.end());
    for (std::unique_ptr<char[]>& Block : Other.m_Blocks)
        m_Blocks.push_back(std::move(Block));
    m_Used = Other.m_Used;
    Other = NameStore();
}

FileRows::FileRows(const FileRows& Other) {
    m_Items.reserve(Other.size());
    for (const FileItem& Item : Other)
        push_back(Item);
}

FileRows& FileRows::operator=(const FileRows& Other) {
    if (this != &Other)
        *this = FileRows(Other);
    return *this;
}

void FileRows::push_back(const FileItem& Item) {
    FileItem Copy = Item;
    if (m_Items.size() == m_Items.capacity()) // before the name is kept: a failure keeps nothing
        m_Items.reserve(std::max<std::size_t>(16, m_Items.capacity() * 2));
    Copy.name = m_Names.Add(Item.name);
    m_Items.push_back(Copy);
}
