// Names every card of the deck, then asks for a 53rd card to show how the
// library refuses it.
// Run it with: cscript //nologo deck_names.js (after regsvr32 Trevalo.dll)
var cards = new ActiveXObject("Trevalo.clsCards");

// In quotes, to show the names exactly: the ranks two to ten begin with a blank.
function quoted(name) {
    return "\"" + name + "\"";
}

for (var i = 0; i < 52; i++) {
    WScript.Echo((i < 10 ? " " : "") + i + "  " + quoted(cards.GetCardSuit(i)) + " " + quoted(cards.GetCardValue(i)));
}

// JScript reports an error's number as a signed 32-bit value; the unsigned
// hexadecimal form is the one documentation lists.
function hex(number) {
    return (number >>> 0).toString(16).toUpperCase();
}

try {
    cards.SetCardImage(52);
    WScript.Echo("card 52: a picture, no error");
} catch (e) {
    WScript.Echo("card 52: error " + e.number + " (0x" + hex(e.number) + "): " + e.description);
}
