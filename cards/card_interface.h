// The C++ view of the dual interface _clsCards, slot for slot as the type
// library declares it: IDispatch's seven entries, then the seven methods.
#pragma once

#include <windows.h>
#include <ocidl.h>
#include <oaidl.h>

namespace trevalo {

// Back designs. 32-bit, as the type library's enumeration; an object stores
// its design in 16 bits and accepts any value that fits.
enum CardStyle : long {
    Castle = 0,
    Fish = 1,
    Flowers = 2,
    Weave = 3,
    Hand = 4,
    Robot = 5,
    SeaShell = 6,
    Tropic = 7,
    Clouds = 8,
    Bubbles = 9,
    Lightning = 10,
};

// Inputs are declared [in, out] in the type library but are only ever read.
struct _clsCards : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE SetCardStyle(CardStyle* style) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetCardBack(IPictureDisp** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetCardTop(IPictureDisp** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetCardSide(IPictureDisp** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetCardImage(short* index, IPictureDisp** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCardSuit(short* x, BSTR* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCardValue(short* x, BSTR* result) = 0;
};

}  // namespace trevalo
