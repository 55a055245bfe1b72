// The card names as a JScript client reads them through IDispatch: the whole
// deck, the edges of the index range, numbers as JScript passes them (VT_I4
// or VT_R8, by their value) and the errors a script sees. Prints each
// mismatch, then "passed" when there were none.
var cards = new ActiveXObject("Trevalo.clsCards");
var mismatches = 0;

function mismatch(what) {
    WScript.Echo("mismatch: " + what);
    mismatches++;
}

// A name is a string, also where it is empty.
function expect(what, actual, expected) {
    if (typeof actual != "string") {
        mismatch(what + ": a " + typeof actual + ", not a string");
    } else if (actual !== expected) {
        mismatch(what + ": \"" + actual + "\", expected \"" + expected + "\"");
    }
}

// JScript reports an error as a signed 32-bit HRESULT; the script errors of
// automation (such as overflow, 6) come as 0x800A0000 plus their number.
function expect_error(what, call, number, description) {
    try {
        call();
        mismatch(what + ": no error, expected " + number);
    } catch (e) {
        if (e.number !== number || e.description !== description) {
            mismatch(what + ": error " + e.number + " \"" + e.description + "\", expected " + number +
                     " \"" + description + "\"");
        }
    }
}

var suits = ["SPADES", "CLUBS", "DIAMONDS", "HEARTS"];
var ranks = ["ACE", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", " 10", "JACK", "QUEEN", "KING"];
for (var i = 0; i < 52; i++) {
    expect("suit of " + i, cards.GetCardSuit(i), suits[Math.floor(i / 13)]);
    expect("rank of " + i, cards.GetCardValue(i), ranks[i % 13]);
}

// Index, suit, rank: beyond the deck the suit has no name while the ranks go
// round; below it the suit of -12 to -1 is spades and their ranks have no name.
var edges = [
    [52, "", "ACE"], [64, "", "KING"], [100, "", " 10"], [32767, "", " 8"],
    [-1, "SPADES", ""], [-12, "SPADES", ""], [-13, "", "ACE"], [-14, "", ""],
    [-32760, "", "ACE"], [-32768, "", ""]
];
for (var e = 0; e < edges.length; e++) {
    expect("suit of " + edges[e][0], cards.GetCardSuit(edges[e][0]), edges[e][1]);
    expect("rank of " + edges[e][0], cards.GetCardValue(edges[e][0]), edges[e][2]);
}

var ten = cards.GetCardValue(9);
if (ten.length != 3 || ten.charAt(0) != " ") mismatch("\" 10\" reads \"" + ten + "\"");
if (cards.GetCardValue(1).length != 2) mismatch("\" 2\" is not two characters long");

// Whole numbers written as decimals, computed ones, halves that round to even,
// and a string.
expect("suit of 13.0", cards.GetCardSuit(13.0), "CLUBS");
expect("suit of 1.5*2", cards.GetCardSuit(1.5 * 2), "SPADES");
expect("suit of 6.5*4", cards.GetCardSuit(6.5 * 4), "DIAMONDS");
expect("rank of 12.5", cards.GetCardValue(12.5), "KING");
expect("rank of 13.5", cards.GetCardValue(13.5), " 2");
expect("suit of \"39\"", cards.GetCardSuit("39"), "HEARTS");

var overflow = 0x800A0006 - 0x100000000;
var refused = 0x80047D90 - 0x100000000;
expect_error("SetCardStyle(40000)", function () { cards.SetCardStyle(40000); }, overflow, "Overflow");
expect_error("SetCardStyle(-32769)", function () { cards.SetCardStyle(-32769); }, overflow, "Overflow");
expect_error("SetCardImage(52)", function () { cards.SetCardImage(52); }, refused, "Only 52 cards in a deck");
expect_error("SetCardImage(-1)", function () { cards.SetCardImage(-1); }, refused, "Only 52 cards in a deck");
cards.SetCardStyle(7);
cards.SetCardStyle(-32768);
if (cards.SetCardImage(0).Type != 1) mismatch("SetCardImage(0) is not a bitmap");

if (mismatches == 0) WScript.Echo("passed");
WScript.Quit(mismatches);
