/*
 * Supplies what makes an editor and its factory known to the host: metaclasses, an interface
 * identifier, ties, and the constant that gathers pointers to them. An editor's source file first
 * defines the editor class and then expands `ZYB_DRW_DEFINE_EDITOR` at global scope. When a
 * factory's interface is called, its tie forwards `Support` and `Create` to the factory, which
 * recognises its editor by class name, allocates it and passes it through `InterfaceOf` to get the
 * interface asked for.
 */
#pragma once

#include "ZYBDrwOptEditorFactories.h"

#include <host/objects/ZYBDictionary.h>

namespace drafting {

constexpr char const* framework = "DraftingUI";

/// What the dictionary has to know of an editor and its factory.
struct EditorPair {
    // Metaclasses are held as functions to call, not as pointers to finished objects. A function's
    // address is a constant, which lets the pairs be `constinit`.
    ZYBMetaClass* (*editor)();
    ZYBTieCreator editorTie;
    ZYBMetaClass* (*factoryInterface)();
    ZYBMetaClass* (*factory)();
    ZYBTieCreator factoryTie;
};

// The `extern` matters: a namespace-scope `const` would otherwise be private to its source file.
// The definition uses the qualified name `drafting::pairOf<X>`, which compiles only if it was
// declared here, so a new page must join `ZYB_DRW_FOR_EACH_PAGE` before its editor file can build.
#define ZYB_DRW_DECLARE_PAIR(X) extern EditorPair const pairOf##X;
ZYB_DRW_FOR_EACH_PAGE(ZYB_DRW_DECLARE_PAIR)
#undef ZYB_DRW_DECLARE_PAIR

template <class Interface, class Factory>
class FactoryTie final : public ZYBTie<Interface, Factory>
{
public:
    using ZYBTie<Interface, Factory>::ZYBTie;

    // The tie holds no logic of its own; both calls go to the factory object behind `Impl()`.
    unsigned char Support(ZYBUnicodeString const& name) const override { return this->Impl().Support(name); }
    ZYBBaseUnknown* Create(ZYBUnicodeString const& name) const override { return this->Impl().Create(name); }
};

// Runs in place of the plain class definition because a factory is a data extension: `size` is the
// `sizeof` of the concrete factory, and the extended class has to be set in a second step.
inline ZYBMetaClass* CreateFactoryMetaClass(char const* name, std::size_t size)
{
    ZYBMetaClass* factory = fct_RetrieveMetaObject(
        name, ENUMTypeOfClass::DataExtension, ZYBExtensionAdapter::MetaObject(), "ZYBEditorManager2", framework, size);
    factory->SetExtensionOf(fct_FindMetaObject("ZYBUserSettingsManager"));
    return factory;
}

/// Takes over a new editor, or null. From here on only the interface keeps it alive.
inline ZYBBaseUnknown* InterfaceOf(ZYBBaseUnknown* newEditor, ZYBUnicodeString const& interfaceName)
{
    // The reference releases the editor when this function returns, after the query has run. An
    // interface that was found holds its own reference and so keeps the editor alive; if the query
    // finds none, the editor is destroyed here and the caller gets null.
    ZYBReference<ZYBBaseUnknown> const editor(newEditor);
    return editor ? editor->QueryInterface(interfaceName.ConvertToChar()) : nullptr;
}

} // namespace drafting

/// Defines all that goes with `ZYBDrwOpt<X>Editor`. The further arguments are the identifier of the factory's
/// interface.
#define ZYB_DRW_DEFINE_EDITOR(X, ...)                                                                               \
    ZYB_DRW_DEFINE_PAIR(pairOf##X, ZYBDrwOpt##X##Editor, ZYBDrwOpt##X##EditorFactory, ZYBIDrwOpt##X##EditorFactory, \
                        __VA_ARGS__)

// Needs the complete editor class, since `Create` allocates it. The names arrive here already
// pasted, so `#Editor` yields the real class name: for `Admin`, `Support` answers yes to
// "ZYBDrwOptAdminEditor" alone. `Create` takes the name of an interface, not of a class. `Factory`
// is a parameter too, so the name of the second tie creator ends in the whole factory class name.
// `constinit` rejects anything that would need start-up code, so a pair can be read while other
// source files are still initialising.
#define ZYB_DRW_DEFINE_PAIR(pair, Editor, Factory, Interface, ...)                                             \
    IID const IID_##Interface{__VA_ARGS__};                                                                    \
    ZYB_DEFINE_INTERFACE(Interface, drafting::framework)                                                       \
    ZYB_DEFINE_CLASS(Editor, ZYBEditor, drafting::framework)                                                   \
    ZYB_DEFINE_CLASS_WITH(Factory, drafting::CreateFactoryMetaClass(#Factory, sizeof(Factory)))                \
                                                                                                               \
    Factory::Factory() = default;                                                                              \
    Factory::Factory(Factory const&) = default;                                                                \
    Factory& Factory::operator=(Factory const&) = default;                                                     \
    Factory::~Factory() = default;                                                                             \
    ZYBBaseUnknown* Factory::CreateItself()                                                                    \
    {                                                                                                          \
        return new Factory;                                                                                    \
    }                                                                                                          \
    unsigned char Factory::Support(ZYBUnicodeString const& name) const                                         \
    {                                                                                                          \
        return name == #Editor;                                                                                \
    }                                                                                                          \
    ZYBBaseUnknown* Factory::Create(ZYBUnicodeString const& name) const                                        \
    {                                                                                                          \
        return drafting::InterfaceOf(new Editor, name);                                                        \
    }                                                                                                          \
    void Interface##_var::__CastTo(IUnknown* object)                                                           \
    {                                                                                                          \
        CastTo(object, IID_##Interface);                                                                       \
    }                                                                                                          \
                                                                                                               \
    ZYBBaseUnknown* CreateTIEZYBIUserSettings##Editor(ZYBBaseUnknown* editor)                                  \
    {                                                                                                          \
        return ZYBCreateTie<ZYBIUserSettingsTie<Editor>>(editor);                                              \
    }                                                                                                          \
    ZYBBaseUnknown* CreateTIE##Interface##Factory(ZYBBaseUnknown* object)                                      \
    {                                                                                                          \
        return ZYBCreateTie<drafting::FactoryTie<Interface, Factory>>(object);                                 \
    }                                                                                                          \
    constinit drafting::EditorPair const drafting::pair{Editor::MetaObject, CreateTIEZYBIUserSettings##Editor, \
                                                        Interface::MetaObject, Factory::MetaObject,            \
                                                        CreateTIE##Interface##Factory};
