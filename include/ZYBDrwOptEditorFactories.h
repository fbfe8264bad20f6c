/*
 * Generates the same exported declarations for each page stem by pasting the stem into the names.
 * `ZYB_DRW_FOR_EACH_PAGE` takes the name of another macro and applies it to each stem, so the
 * stems are written once and an includer can run a macro of its own over them.
 * `ZYB_DRW_DECLARE_FACTORY` is applied once and then undefined, while the list stays defined. In
 * the generated code a handle passes its object to `__CastTo` on construction, and its arrow casts
 * `Pointer()` statically, without a check, so it relies on `__CastTo` having kept only an object
 * of that interface.
 */
#pragma once

#include <host/options/ZYBEditor.h>

/// The stems X of the ten pages, in the order in which they register.
#define ZYB_DRW_FOR_EACH_PAGE(DO) \
    DO(Admin) DO(Annot) DO(Dim) DO(Gal) DO(Gen) DO(Geo) DO(Layout) DO(Manip) DO(Plix) DO(View)

/// What the library exports for a page: the factory `ZYBDrwOpt<X>EditorFactory`, which extends the host's settings
/// manager and makes the editor "ZYBDrwOpt<X>Editor"; its interface with an identifier and a handle; and the two
/// tie creators.
#define ZYB_DRW_DECLARE_FACTORY(X)                                                                               \
    ZYB_EXPORT extern IID const IID_ZYBIDrwOpt##X##EditorFactory;                                                \
                                                                                                                 \
    class ZYB_EXPORT ZYBIDrwOpt##X##EditorFactory : public ZYBBaseUnknown                                        \
    {                                                                                                            \
    public:                                                                                                      \
        static ZYBMetaClass* MetaObject();                                                                       \
        virtual unsigned char Support(ZYBUnicodeString const& editorName) const = 0;                             \
        virtual ZYBBaseUnknown* Create(ZYBUnicodeString const& interfaceName) const = 0;                         \
    };                                                                                                           \
                                                                                                                 \
    class ZYB_EXPORT ZYBIDrwOpt##X##EditorFactory_var : public ZYBBaseUnknown_var                                \
    {                                                                                                            \
    public:                                                                                                      \
        ZYBIDrwOpt##X##EditorFactory_var(IUnknown* object = nullptr) { __CastTo(object); }                       \
        auto* operator->() const { return static_cast<ZYBIDrwOpt##X##EditorFactory*>(Pointer()); }               \
                                                                                                                 \
    private:                                                                                                     \
        void __CastTo(IUnknown* object);                                                                         \
    };                                                                                                           \
                                                                                                                 \
    class ZYB_EXPORT ZYBDrwOpt##X##EditorFactory : public ZYBEditorFactory                                       \
    {                                                                                                            \
        ZYB_DECLARE_CLASS                                                                                        \
        ZYBDrwOpt##X##EditorFactory();                                                                           \
        ~ZYBDrwOpt##X##EditorFactory() override;                                                                 \
        static ZYBBaseUnknown* CreateItself();                                                                   \
        unsigned char Support(ZYBUnicodeString const& editorName) const override;                                \
        ZYBBaseUnknown* Create(ZYBUnicodeString const& interfaceName) const override;                            \
                                                                                                                 \
    protected:                                                                                                   \
        ZYBDrwOpt##X##EditorFactory(ZYBDrwOpt##X##EditorFactory const& other);                                   \
        ZYBDrwOpt##X##EditorFactory& operator=(ZYBDrwOpt##X##EditorFactory const& other);                        \
    };                                                                                                           \
                                                                                                                 \
    extern "C" ZYB_EXPORT ZYBBaseUnknown* CreateTIEZYBIUserSettingsZYBDrwOpt##X##Editor(ZYBBaseUnknown* editor); \
    extern "C" ZYB_EXPORT ZYBBaseUnknown* CreateTIEZYBIDrwOpt##X##EditorFactoryZYBDrwOpt##X##EditorFactory(      \
        ZYBBaseUnknown* object);

// For `Dim` this yields `IID_ZYBIDrwOptDimEditorFactory`, `ZYBIDrwOptDimEditorFactory` with its
// `_var` handle, `ZYBDrwOptDimEditorFactory`, and the creators
// `CreateTIEZYBIUserSettingsZYBDrwOptDimEditor` and
// `CreateTIEZYBIDrwOptDimEditorFactoryZYBDrwOptDimEditorFactory`. The creators have C linkage, so
// their exported symbols carry no parameter types, and a changed stem changes names that a caller
// may look up at run time. A stem added to the list is declared here at once, but its members
// still need definitions. No semicolon follows, because each block ends with its own. The whole
// expansion sits on one source line, so a compiler message about one of these declarations points
// here.
ZYB_DRW_FOR_EACH_PAGE(ZYB_DRW_DECLARE_FACTORY)

#undef ZYB_DRW_DECLARE_FACTORY
