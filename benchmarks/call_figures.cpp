/*
 * Times the calls of the card interface on a measured object and on a floor object, and turns each
 * pair of medians into a report row. An early-bound call is compiled into a loop of its own that
 * goes through the virtual table; a late-bound one looks its name up once per object and then
 * repeats Invoke with the same arguments. Both kinds give per_call_medians a closure that runs a
 * whole batch, so an outcome reaches require after the batch and not inside it.
 */
#include "benchmarks/call_figures.h"

#include <string>

#include "benchmarks/timing.h"
#include "benchmarks/trevalo_module.h"

namespace benchmark {

namespace {

using trevalo::_clsCards;

using design_getter = HRESULT (STDMETHODCALLTYPE _clsCards::*)(IPictureDisp**);
using name_getter = HRESULT (STDMETHODCALLTYPE _clsCards::*)(short*, BSTR*);

// One early-bound call each, its result released as a client releases it.
HRESULT set_card_style(_clsCards& cards) {
    // The method takes the style by address, so it needs a variable to point to.
    auto style = trevalo::Castle;
    return cards.SetCardStyle(&style);
}

template <design_getter getter>
HRESULT design_picture(_clsCards& cards) {
    IPictureDisp* picture = nullptr;
    const HRESULT outcome = (cards.*getter)(&picture);
    // A failed call may leave the pointer null. Without the release, a batch of 4,096 calls would
    // leave 4,096 references behind.
    if (picture) picture->Release();
    return outcome;
}

HRESULT set_card_image(_clsCards& cards) {
    short index = card_index;
    IPictureDisp* picture = nullptr;
    const HRESULT outcome = cards.SetCardImage(&index, &picture);
    if (picture) picture->Release();
    return outcome;
}

template <name_getter getter>
HRESULT card_name(_clsCards& cards) {
    short index = card_index;
    BSTR name = nullptr;
    const HRESULT outcome = (cards.*getter)(&index, &name);
    // SysFreeString accepts null, so a call that gave no string needs no check here.
    SysFreeString(name);
    return outcome;
}

// The call is a template argument, so that the loop makes it directly and
// adds no call of its own around it.
template <HRESULT (*call)(_clsCards&)>
HRESULT repeat(_clsCards& object, long count) {
    HRESULT outcome = S_OK;
    for (long i = 0; i < count; ++i) {
        const HRESULT one = call(object);
        // A failure does not end the batch, so the number of calls stays the same. The last
        // failure wins, and a later success does not clear it.
        if (FAILED(one)) outcome = one;
    }
    return outcome;
}

// Pairs a method's name in the report with its loop. The pointer is followed once per batch, so
// its cost is spread over `count` calls.
struct early_call {
    const char* name;
    HRESULT (*repeat)(_clsCards& object, long count);
};

constexpr early_call early_calls[] = {
    {"SetCardStyle", &repeat<set_card_style>},
    {"SetCardBack", &repeat<design_picture<&_clsCards::SetCardBack>>},
    {"SetCardTop", &repeat<design_picture<&_clsCards::SetCardTop>>},
    {"SetCardSide", &repeat<design_picture<&_clsCards::SetCardSide>>},
    {"SetCardImage", &repeat<set_card_image>},
    {"GetCardSuit", &repeat<card_name<&_clsCards::GetCardSuit>>},
    {"GetCardValue", &repeat<card_name<&_clsCards::GetCardValue>>},
};

// Late-bound calls with the arguments a script passes: the design as a
// 32-bit number, the card index as a 16-bit one, both by value.
struct late_call {
    const wchar_t* name;
    VARTYPE argument_type;
    WORD flags;
};

constexpr WORD call_for_result = DISPATCH_METHOD | DISPATCH_PROPERTYGET;
constexpr late_call late_calls[] = {
    {L"SetCardStyle", VT_I4, DISPATCH_METHOD},
    {L"SetCardBack", VT_EMPTY, call_for_result},
    {L"SetCardTop", VT_EMPTY, call_for_result},
    {L"SetCardSide", VT_EMPTY, call_for_result},
    {L"SetCardImage", VT_I2, call_for_result},
    {L"GetCardSuit", VT_I2, call_for_result},
    {L"GetCardValue", VT_I2, call_for_result},
};

DISPID id_of(IDispatch& object, const wchar_t* name) {
    DISPID id = DISPID_UNKNOWN;
    // The parameter's type is not const, though the name is only read.
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    require(object.GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id), "GetIDsOfNames");
    return id;
}

HRESULT invoke_repeatedly(IDispatch& object, DISPID id, const late_call& call, long count) {
    VARIANT argument;
    VariantInit(&argument);
    // The argument is built once, outside the loop, and owns no string or object, so it needs no
    // clearing. With VT_EMPTY the argument count below is 0 and the variant is not read.
    V_VT(&argument) = call.argument_type;
    if (call.argument_type == VT_I4) V_I4(&argument) = trevalo::Castle;
    if (call.argument_type == VT_I2) V_I2(&argument) = card_index;
    DISPPARAMS params{&argument, nullptr, call.argument_type == VT_EMPTY ? 0u : 1u, 0};
    HRESULT outcome = S_OK;
    for (long i = 0; i < count; ++i) {
        VARIANT result;
        VariantInit(&result);
        EXCEPINFO exception{};
        UINT argument_error = 0;
        const HRESULT one = object.Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, call.flags, &params,
                                          &result, &exception, &argument_error);
        // Frees the string or releases the picture in the result, so the late-bound figure
        // includes this cleanup just as the early-bound one does.
        VariantClear(&result);
        if (FAILED(one)) outcome = one;
    }
    return outcome;
}

}  // namespace

std::vector<table_row> early_bound_rows(_clsCards& cards, _clsCards& floor) {
    std::vector<table_row> rows;
    for (const early_call& call : early_calls) {
        const std::string what = std::string(call.name) + ", early-bound";
        // The closures refer to `call` and `what`, so they must not outlive this turn of the loop;
        // per_call_medians is done with them when it returns.
        const auto on = [&](_clsCards& object) -> loop {
            return [&object, &call, &what](long count) { require(call.repeat(object, count), what.c_str()); };
        };
        const medians figures = per_call_medians(on(cards), on(floor));
        rows.push_back(duration_row(what, figures.measured, figures.floor, call_target_ratio));
    }
    return rows;
}

std::vector<table_row> late_bound_rows(IDispatch& cards, IDispatch& floor) {
    std::vector<table_row> rows;
    for (const late_call& call : late_calls) {
        const std::string what = std::string(call.name, call.name + wcslen(call.name)) + ", late-bound";
        const auto on = [&](IDispatch& object) -> loop {
            // The id is looked up while the closure is made, before any timing, and for each
            // object separately.
            return [&object, &call, &what, id = id_of(object, call.name)](long count) {
                require(invoke_repeatedly(object, id, call, count), what.c_str());
            };
        };
        const medians figures = per_call_medians(on(cards), on(floor));
        rows.push_back(duration_row(what, figures.measured, figures.floor, call_target_ratio));
    }
    return rows;
}

}  // namespace benchmark
