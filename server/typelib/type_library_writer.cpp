/*
 * Builds the type library in memory from the description tables and saves it to a file as the last
 * step. write_type_library fetches the imported types, then drives a library_builder: the
 * constructor creates the library and its types still empty, the fill functions give each type its
 * contents, and save lays them out and writes them. The fill functions need only what the
 * constructor made, while save has to follow them all. A failed platform call throws out of check,
 * so the steps after it are not reached.
 */
#include "server/typelib/type_library_writer.h"

#include <oaidl.h>
#include <ocidl.h>
#include <oleauto.h>

#include <array>
#include <string>
#include <vector>

#include "server/runtime/com_ptr.h"
#include "server/typelib/hresult_check.h"
#include "server/typelib/type_library_description.h"

namespace trevalo::typelib {
namespace {

using ::runtime::com_ptr;

// The platform's writer takes non-const strings; it copies them.
LPOLESTR ole_string(std::wstring_view text, std::wstring& storage) {
    // The result points into storage and holds only until storage is assigned again or destroyed.
    // One buffer can serve successive calls, but two names passed to the same call need two
    // buffers.
    storage.assign(text);
    return storage.data();
}

struct imported_types {
    com_ptr<ITypeInfo> dispatch;
    com_ptr<ITypeInfo> picture;
};

// Looks the standard library up through the registry, so it must be registered on the machine that
// runs the generator. The two descriptions carry their own references and stay usable after stdole
// is released here.
imported_types load_imports() {
    com_ptr<ITypeLib> stdole;
    check(LoadRegTypeLib(stdole_guid, stdole_major_version, stdole_minor_version, LOCALE_NEUTRAL,
                         stdole.put()),
          "LoadRegTypeLib(stdole2)");
    imported_types imports;
    check(stdole->GetTypeInfoOfGuid(IID_IDispatch, imports.dispatch.put()),
          "GetTypeInfoOfGuid(IDispatch)");
    check(stdole->GetTypeInfoOfGuid(IID_IPictureDisp, imports.picture.put()),
          "GetTypeInfoOfGuid(Picture)");
    return imports;
}

// A parameter's type: `pointers` levels of VT_PTR above a leaf type. The
// FUNCDESC handed to the writer points into this storage.
class parameter_type {
public:
    // Fills the chain from the leaf backwards. With pointers = 2, chain_[2] is the leaf, chain_[1]
    // points to it and chain_[0] points to chain_[1]. The array has three entries, so pointers
    // must lie between 0 and 2.
    parameter_type(TYPEDESC leaf, int pointers) {
        chain_[pointers] = leaf;
        for (int level = pointers - 1; level >= 0; --level) {
            chain_[level].vt = VT_PTR;
            chain_[level].lptdesc = &chain_[level + 1];
        }
    }
    // The links are addresses inside this object's own array; a copy would still point into the
    // original.
    parameter_type(const parameter_type&) = delete;
    parameter_type& operator=(const parameter_type&) = delete;

    // Only the head of the chain is copied out. Its pointer still leads into this object, which
    // must therefore outlive the use of the element.
    ELEMDESC element(USHORT flags) const {
        ELEMDESC element{};
        element.tdesc = chain_[0];
        element.paramdesc.wParamFlags = flags;
        return element;
    }

private:
    std::array<TYPEDESC, 3> chain_{};
};

TYPEDESC plain(VARTYPE vt) {
    TYPEDESC leaf{};
    leaf.vt = vt;
    return leaf;
}

TYPEDESC user_defined(HREFTYPE reference) {
    TYPEDESC leaf{};
    leaf.vt = VT_USERDEFINED;
    leaf.hreftype = reference;
    return leaf;
}

// Holds the library and its unfinished types, with infos_ indexed by type_index just as the types
// table is. Nothing is saved by the destructor; that takes a call to save.
class library_builder {
public:
    explicit library_builder(const wchar_t* path) {
        // The path is only noted at this point; the file is written by SaveAllChanges.
        check(CreateTypeLib2(library.syskind, path, library_.put()), "CreateTypeLib2");
        std::wstring text;
        check(library_->SetName(ole_string(library.name, text)), "SetName");
        check(library_->SetGuid(library.guid), "SetGuid");
        check(library_->SetVersion(library.major_version, library.minor_version), "SetVersion");
        check(library_->SetLcid(library.lcid), "SetLcid");
        check(library_->SetHelpFileName(ole_string(library.help_file, text)), "SetHelpFileName");
        check(library_->SetHelpContext(0), "SetHelpContext");
        check(library_->SetLibFlags(library.flags), "SetLibFlags");
        // Every type exists before any is filled, so that each can refer to
        // the others and the library keeps the order of the table.
        for (UINT index = 0; index < type_count; ++index) {
            const type_description& type = types[index];
            check(library_->CreateTypeInfo(ole_string(type.name, text), type.kind,
                                           infos_[index].put()),
                  "CreateTypeInfo");
            check(infos_[index]->SetGuid(type.guid), "SetGuid(type)");
            check(infos_[index]->SetVersion(type_major_version, type_minor_version),
                  "SetVersion(type)");
            check(infos_[index]->SetHelpContext(0), "SetHelpContext(type)");
        }
    }

    void fill_interface(const imported_types& imports) {
        ICreateTypeInfo* info = infos_[interface_type].get();
        // For an interface, implemented type 0 is its base, so this makes _clsCards derive from
        // IDispatch.
        check(info->AddImplType(0, reference(info, imports.dispatch.get())), "AddImplType(IDispatch)");
        // Both handles are made once, from this interface's own description, and shared by the
        // methods that mention these types.
        const HREFTYPE card_style = reference(info, own_type(enum_type).get());
        const HREFTYPE picture = reference(info, imports.picture.get());
        for (UINT index = 0; index < methods.size(); ++index)
            add_method(info, index, card_style, picture);
        check(info->SetTypeFlags(types[interface_type].flags), "SetTypeFlags(interface)");
    }

    void fill_class() {
        ICreateTypeInfo* info = infos_[class_type].get();
        check(info->AddImplType(0, reference(info, own_type(interface_type).get())),
              "AddImplType(_clsCards)");
        check(info->SetImplTypeFlags(0, class_interface_flags), "SetImplTypeFlags");
        // Adding the implemented interface sets flags of its own; ours win.
        check(info->SetTypeFlags(types[class_type].flags), "SetTypeFlags(class)");
    }

    void fill_enum() {
        ICreateTypeInfo* info = infos_[enum_type].get();
        for (UINT index = 0; index < card_styles.size(); ++index) {
            // The writer takes a constant's value as a VARIANT. This one holds a plain integer, so
            // it needs no clearing afterwards.
            VARIANT value;
            VariantInit(&value);
            value.vt = VT_I4;
            value.lVal = static_cast<LONG>(index);
            VARDESC constant{};
            // Value and identifier both follow from the position: Weave, at index 3, gets the
            // value 3 and the identifier 0x40000003.
            constant.memid = first_constant_id + static_cast<MEMBERID>(index);
            constant.varkind = VAR_CONST;
            constant.lpvarValue = &value;
            constant.elemdescVar.tdesc.vt = VT_INT;
            check(info->AddVarDesc(index, &constant), "AddVarDesc");
            std::wstring text;
            check(info->SetVarName(index, ole_string(card_styles[index], text)), "SetVarName");
            check(info->SetVarDocString(index, ole_string(card_styles[index], text)),
                  "SetVarDocString");
        }
        check(info->SetTypeFlags(types[enum_type].flags), "SetTypeFlags(enum)");
    }

    void save() {
        // Laying out assigns the vtable offsets, which is why add_method sets none. It has to wait
        // until the types have their members.
        for (auto& info : infos_) check(info->LayOut(), "LayOut");
        check(library_->SaveAllChanges(), "SaveAllChanges");
    }

private:
    // The object that creates a type also offers its readable side, which AddRefTypeInfo requires.
    // The caller gets a reference of its own, held for as long as the returned pointer lives.
    com_ptr<ITypeInfo> own_type(type_index index) {
        com_ptr<ITypeInfo> type;
        check(infos_[index]->QueryInterface(IID_ITypeInfo, type.put_void()), "QueryInterface(ITypeInfo)");
        return type;
    }

    // Makes to known inside from and returns the handle for it. A handle has meaning only within
    // the description that issued it, so one made for the interface cannot be used for the class.
    static HREFTYPE reference(ICreateTypeInfo* from, ITypeInfo* to) {
        HREFTYPE reference = 0;
        check(from->AddRefTypeInfo(to, &reference), "AddRefTypeInfo");
        return reference;
    }

    static void add_method(ICreateTypeInfo* info, UINT index, HREFTYPE card_style, HREFTYPE picture) {
        const method_description& method = methods[index];
        // The four possible parameter types are built for each method, used or not, because the
        // elements below point into them and they must last until AddFuncDesc returns. A picture
        // result has two pointer levels: the caller passes the address of an interface pointer.
        const parameter_type card_style_input(user_defined(card_style), 1);
        const parameter_type short_input(plain(VT_I2), 1);
        const parameter_type picture_result(user_defined(picture), 2);
        const parameter_type string_result(plain(VT_BSTR), 1);
        constexpr USHORT input_flags = PARAMFLAG_FIN | PARAMFLAG_FOUT;
        constexpr USHORT result_flags = PARAMFLAG_FOUT | PARAMFLAG_FRETVAL;

        std::vector<ELEMDESC> parameters;
        // Input goes in before result, since the parameter marked as return value has to be last.
        // GetCardSuit thus gets a pointer to a short, then a pointer to a BSTR.
        if (method.input == input_kind::card_style)
            parameters.push_back(card_style_input.element(input_flags));
        if (method.input == input_kind::short_integer)
            parameters.push_back(short_input.element(input_flags));
        if (method.result == result_kind::picture)
            parameters.push_back(picture_result.element(result_flags));
        if (method.result == result_kind::string)
            parameters.push_back(string_result.element(result_flags));

        FUNCDESC function{};
        // GetCardSuit, at index 5, gets the identifier 0x60030005.
        function.memid = first_method_id + static_cast<MEMBERID>(index);
        function.funckind = FUNC_PUREVIRTUAL;
        function.invkind = INVOKE_FUNC;
        function.callconv = CC_STDCALL;
        function.cParams = static_cast<SHORT>(parameters.size());
        // Taken only once the vector is complete, as a later push_back could move its elements.
        function.lprgelemdescParam = parameters.data();
        function.elemdescFunc.tdesc.vt = VT_HRESULT;
        check(info->AddFuncDesc(index, &function), "AddFuncDesc");

        // The result parameter stays nameless: only the method and its input
        // are named.
        std::wstring name_text;
        std::wstring input_text;
        std::array<LPOLESTR, 2> names{ole_string(method.name, name_text),
                                      ole_string(method.input_name, input_text)};
        // The method's name comes first and counts as one. Without an input the count is 1, so the
        // empty second name is not passed on.
        const UINT name_count = method.input == input_kind::none ? 1 : 2;
        check(info->SetFuncAndParamNames(index, names.data(), name_count), "SetFuncAndParamNames");
        std::wstring help_text;
        check(info->SetFuncDocString(index, ole_string(method.help_string, help_text)),
              "SetFuncDocString");
        check(info->SetFuncHelpContext(index, 0), "SetFuncHelpContext");
    }

    com_ptr<ICreateTypeLib2> library_;
    std::array<com_ptr<ICreateTypeInfo>, type_count> infos_;
};

}  // namespace

void write_type_library(const wchar_t* path) {
    // Comes before the builder, so a missing standard library ends the run before a new library is
    // begun.
    const imported_types imports = load_imports();
    library_builder builder(path);
    builder.fill_interface(imports);
    builder.fill_class();
    builder.fill_enum();
    builder.save();
}

}  // namespace trevalo::typelib
