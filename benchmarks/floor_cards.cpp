/*
 * Supplies the object whose calls serve as the floor: it ignores card indexes and hands out one
 * fixed picture or a newly allocated fixed string. Late-bound calls enter through Invoke, where
 * DispInvoke uses the type information to reach the same virtual methods that early-bound callers
 * use directly. The object lives by its reference count, which starts with the one reference that
 * new_floor_cards gives to its caller.
 */
#include "benchmarks/floor_cards.h"

#include <atomic>

#include "server/identifiers.h"

namespace benchmark {

namespace {

// The text the benchmark's card has (index 12, the king of spades), so that
// both objects allocate strings of the same length.
constexpr wchar_t suit_text[] = L"SPADES";
constexpr wchar_t rank_text[] = L"KING";

class floor_cards final : public trevalo::_clsCards {
public:
    floor_cards(IPictureDisp& picture, ITypeInfo& info)
        : picture_(runtime::com_ptr<IPictureDisp>::copy(&picture)),
          info_(runtime::com_ptr<ITypeInfo>::copy(&info)) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** result) override {
        // The three interfaces lie on one line of inheritance, so one pointer answers for them
        // all, and a request for IUnknown gives the same address each time.
        if (iid != IID_IUnknown && iid != IID_IDispatch && iid != trevalo::IID__clsCards) {
            *result = nullptr;
            return E_NOINTERFACE;
        }
        *result = static_cast<trevalo::_clsCards*>(this);
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        // The new count is kept in a local variable because no member may be read after the object
        // has deleted itself.
        const ULONG remaining = --references_;
        if (remaining == 0) delete this;
        return remaining;
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        *count = 1;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** result) override {
        *result = runtime::com_ptr<ITypeInfo>(info_).detach();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                            DISPID* ids) override {
        return DispGetIDsOfNames(info_.get(), names, count, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* params,
                                     VARIANT* result, EXCEPINFO* exception, UINT* argument_error) override {
        // DispInvoke calls through the virtual table of the interface that the type information
        // describes, so the pointer must be to that interface.
        return DispInvoke(static_cast<trevalo::_clsCards*>(this), info_.get(), member, flags, params, result,
                          exception, argument_error);
    }

    HRESULT STDMETHODCALLTYPE SetCardStyle(trevalo::CardStyle* style) override {
        // The style is read through the pointer at once, so the caller must pass a valid address.
        style_ = static_cast<short>(*style);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetCardBack(IPictureDisp** result) override { return hand_out(result); }
    HRESULT STDMETHODCALLTYPE SetCardTop(IPictureDisp** result) override { return hand_out(result); }
    HRESULT STDMETHODCALLTYPE SetCardSide(IPictureDisp** result) override { return hand_out(result); }
    HRESULT STDMETHODCALLTYPE SetCardImage(short*, IPictureDisp** result) override {
        return hand_out(result);
    }
    HRESULT STDMETHODCALLTYPE GetCardSuit(short*, BSTR* result) override {
        *result = SysAllocString(suit_text);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetCardValue(short*, BSTR* result) override {
        *result = SysAllocString(rank_text);
        return S_OK;
    }

private:
    // Private, so that the object can end only through Release and cannot be made on the stack.
    ~floor_cards() = default;

    HRESULT hand_out(IPictureDisp** result) {
        // Each caller releases what it gets, so each needs a reference of its own; the one in
        // picture_ stays with the object.
        picture_->AddRef();
        *result = picture_.get();
        return S_OK;
    }

    // The first reference belongs to whoever creates the object.
    std::atomic<ULONG> references_{1};
    const runtime::com_ptr<IPictureDisp> picture_;
    const runtime::com_ptr<ITypeInfo> info_;
    short style_ = trevalo::Castle;
};

}  // namespace

runtime::com_ptr<trevalo::_clsCards> new_floor_cards(IPictureDisp& picture, ITypeInfo& info) {
    // Attaching takes over the reference the object starts with. Adding another would keep the
    // count from reaching zero.
    return runtime::com_ptr<trevalo::_clsCards>::attach(new floor_cards(picture, info));
}

}  // namespace benchmark
