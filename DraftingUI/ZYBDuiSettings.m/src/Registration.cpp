// Everything that happens at load. It is one translation unit so that it happens from top to bottom.

#include "editors/Factory.h"
#include "options/DrwOptionsReset.h"
#include "sketcher/UnloadHook.h"

#include <cstdlib>

namespace {

using drafting::EditorPair;

struct ImplementationRows {
    explicit ImplementationRows(EditorPair const& pair)
        : editorClass(pair.editor()), editor(editorClass, ZYBIUserSettings::MetaObject(), pair.editorTie, nullptr, 1),
          factoryInterface(pair.factoryInterface()),
          factory(pair.factory(), factoryInterface, pair.factoryTie, nullptr, 1)
    {}

    ZYBMetaClass const* editorClass;
    ZYBFillDictionary editor;
    ZYBMetaClass const* factoryInterface;
    ZYBFillDictionary factory;
};

#define IMPLEMENTATION_ROWS(X) ImplementationRows(drafting::pairOf##X),
ImplementationRows const implementationRows[] = {ZYB_DRW_FOR_EACH_PAGE(IMPLEMENTATION_ROWS)};

// Called from a shared library, atexit runs the function when that library is unloaded.
[[maybe_unused]] int const unloadHook = std::atexit(ZYBDrwReleaseSketcherSettings);

#define IDENTIFIER_ROW(X) \
    {IID_ZYBIDrwOpt##X##EditorFactory, CLSID_ZYBMetaClass, ZYBIDrwOpt##X##EditorFactory::MetaObject(), nullptr},
ZYBFillDictionary const identifierRows[] = {ZYB_DRW_FOR_EACH_PAGE(IDENTIFIER_ROW)};

[[maybe_unused]] bool const environmentRead = (ZYBDrwReadOptionsEnvironment(), true);

} // namespace
