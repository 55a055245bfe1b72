// The library's one creatable class: its only state is the back design.
#pragma once

#include "cards/card_interface.h"
#include "server/identifiers.h"
#include "server/runtime/com_ptr.h"
#include "server/runtime/object_shell.h"

namespace trevalo {

class clsCards final : public runtime::object_shell<_clsCards, IID__clsCards> {
public:
    static runtime::com_ptr<IUnknown> create();

    HRESULT STDMETHODCALLTYPE SetCardStyle(CardStyle* style) override;
    HRESULT STDMETHODCALLTYPE SetCardBack(IPictureDisp** result) override;
    HRESULT STDMETHODCALLTYPE SetCardTop(IPictureDisp** result) override;
    HRESULT STDMETHODCALLTYPE SetCardSide(IPictureDisp** result) override;
    HRESULT STDMETHODCALLTYPE SetCardImage(short* index, IPictureDisp** result) override;
    HRESULT STDMETHODCALLTYPE GetCardSuit(short* x, BSTR* result) override;
    HRESULT STDMETHODCALLTYPE GetCardValue(short* x, BSTR* result) override;

private:
    clsCards() = default;
    _clsCards& self() { return *this; }

    // Any value that fits in 16 bits, also designs without pictures.
    short back_design_ = Castle;
};

}  // namespace trevalo
