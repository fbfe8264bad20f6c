/*
 * Edits a path list by splitting its text into directory objects, changing or filtering those, and
 * joining their full paths again. Each round trip also trims the entries, expands their
 * environment references and drops those left without a directory.
 */
#include "options/ZYBDrwConcatenationPath.h"

void ZYBDrwConcatenationPath::Concatenate(ZYBUnicodeString const& relativePart)
{
    ZYBDrwDirectoryList directories;
    Split(relativePart, directories);
    Join(directories);
}

void ZYBDrwConcatenationPath::RemoveMissingDirectories()
{
    ZYBDrwDirectoryList directories;
    Split("", directories);
    // Counts down because a removal moves the later entries up: after removing position 2 of 3,
    // the old third entry is at 2, and counting up would skip it.
    for (int position = directories.Size(); position >= 1; --position)
        if (!directories[position]->Exists())
            directories.RemovePosition(position);
    Join(directories);
}

void ZYBDrwConcatenationPath::Split(ZYBUnicodeString const& relativePart, ZYBDrwDirectoryList& directories) const
{
    directories.RemoveAll();
    for (ZYBUnicodeString const& piece : ZYBToken(_path).CutAt(';')) {
        // A piece of spaces, or one that expands to nothing, would stand for the working directory.
        if (ZYBDrwDirectory const directory(piece, relativePart); directory.HasDirectory())
            directories.Append(directory);
    }
}

void ZYBDrwConcatenationPath::Join(ZYBDrwDirectoryList const& directories)
{
    std::string path;
    for (int position = 1; position <= directories.Size(); ++position)
        path += (position > 1 ? ";" : "") + directories[position]->FullPath().Text();
    _path = path;
}
