' The card names as a VBScript client reads them through IDispatch: the whole
' deck, the edges of the index range, the ways VBScript passes a number, and
' the errors a script sees. Prints each mismatch, then "passed" when there
' were none; a script stopped by an error prints nothing more.
Option Explicit

Dim cards, mismatches, suits, ranks, i, x, before, kind, edge, picture, narrow, design
Set cards = CreateObject("Trevalo.clsCards")
mismatches = 0

Sub mismatch(what)
    WScript.Echo "mismatch: " & what
    mismatches = mismatches + 1
End Sub

' A name is a string, also where it is empty.
Sub expect(what, actual, expected)
    If VarType(actual) <> vbString Then
        mismatch what & ": a " & TypeName(actual) & ", not a string"
    ElseIf actual <> expected Then
        mismatch what & ": """ & actual & """, expected """ & expected & """"
    End If
End Sub

'' Compares the error that the statement before raised; 0 for none.
Sub expect_error(statement, number, description)
    If Err.Number <> number Or Err.Description <> description Then
        mismatch statement & ": error " & Err.Number & " """ & Err.Description & """, expected " & _
            number & " """ & description & """"
    End If
    Err.Clear
End Sub

suits = Array("SPADES", "CLUBS", "DIAMONDS", "HEARTS")
ranks = Array("ACE", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", " 10", "JACK", "QUEEN", "KING")
For i = 0 To 51
    expect "suit of " & i, cards.GetCardSuit(i), suits(i \ 13)
    expect "rank of " & i, cards.GetCardValue(i), ranks(i Mod 13)
Next

' Index, suit, rank: beyond the deck the suit has no name while the ranks
' go round; below it the suit of -12 to -1 is spades and their ranks have
' no name.
For Each edge In Array( _
        Array(52, "", "ACE"), Array(64, "", "KING"), Array(100, "", " 10"), Array(32767, "", " 8"), _
        Array(-1, "SPADES", ""), Array(-12, "SPADES", ""), Array(-13, "", "ACE"), Array(-14, "", ""), _
        Array(-32760, "", "ACE"), Array(-32768, "", ""))
    expect "suit of " & edge(0), cards.GetCardSuit(edge(0)), edge(1)
    expect "rank of " & edge(0), cards.GetCardValue(edge(0)), edge(2)
Next

If Len(cards.GetCardValue(9)) <> 3 Or Left(cards.GetCardValue(9), 1) <> " " Then mismatch "length of "" 10"""
If Len(cards.GetCardValue(1)) <> 2 Then mismatch "length of "" 2"""

' A variable goes by reference, of whatever subtype it holds; the library
' reads it and leaves it as it was.
For Each x In Array(CInt(13), CLng(26), CDbl(39), "13")
    before = x
    kind = TypeName(x)
    expect "suit of the " & kind & " variable " & x, cards.GetCardSuit(x), suits(CInt(x) \ 13)
    If x <> before Or TypeName(x) <> kind Then mismatch "the " & kind & " variable became " & TypeName(x) & " " & x
Next
x = 9
expect "rank of a variable", cards.GetCardValue(x), " 10"
If x <> 9 Or TypeName(x) <> "Integer" Then mismatch "the variable became " & TypeName(x) & " " & x

' Literals: an Integer, a Long, a String, and Doubles that round half to even.
expect "suit of 51", cards.GetCardSuit(51), "HEARTS"
expect "suit of 40000 - 39961", cards.GetCardSuit(40000 - 39961), "HEARTS"
expect "suit of ""26""", cards.GetCardSuit("26"), "DIAMONDS"
expect "rank of 12.5", cards.GetCardValue(12.5), "KING"
expect "rank of 13.5", cards.GetCardValue(13.5), " 2"

' Each statement is followed at once by the check of the error it raised.
On Error Resume Next
cards.SetCardStyle 7 : expect_error "SetCardStyle 7", 0, ""
cards.SetCardStyle 32767 : expect_error "SetCardStyle 32767", 0, ""
cards.SetCardStyle -32768 : expect_error "SetCardStyle -32768", 0, ""
cards.SetCardStyle 40000 : expect_error "SetCardStyle 40000", 6, "Overflow"
cards.SetCardStyle 32768 : expect_error "SetCardStyle 32768", 6, "Overflow"
cards.SetCardStyle -32769 : expect_error "SetCardStyle -32769", 6, "Overflow"
x = 40000
cards.SetCardStyle x : expect_error "SetCardStyle of a variable 40000", 6, "Overflow"
If x <> 40000 Then mismatch "SetCardStyle changed its variable to " & x
cards.GetCardSuit 40000 : expect_error "GetCardSuit 40000", 6, "Overflow"
cards.GetCardSuit : expect_error "GetCardSuit without an index", 450, _
    "Wrong number of arguments or invalid property assignment"
cards.GetCardSuit 1, 2 : expect_error "GetCardSuit with two indexes", 450, _
    "Wrong number of arguments or invalid property assignment"
cards.GetCardColour 1 : expect_error "GetCardColour", 438, "Object doesn't support this property or method"
Set picture = cards.SetCardImage(52) : expect_error "SetCardImage(52)", -2147189360, "Only 52 cards in a deck"
Set picture = cards.SetCardImage(-1) : expect_error "SetCardImage(-1)", -2147189360, "Only 52 cards in a deck"
Set picture = cards.SetCardImage(0) : expect_error "SetCardImage(0)", 0, ""
Set narrow = cards.SetCardImage(26) : expect_error "SetCardImage(26)", 0, ""
On Error GoTo 0

' Sizes in HIMETRIC depend on the screen's resolution; their order does not:
' the ace of diamonds is one pixel narrower than the other faces.
If picture.Type <> 1 Then mismatch "SetCardImage(0) is a picture of type " & picture.Type & ", not a bitmap"
If Not (narrow.Width < picture.Width And narrow.Height = picture.Height) Then
    mismatch "faces 26 and 0 measure " & narrow.Width & " by " & narrow.Height & " and " & _
        picture.Width & " by " & picture.Height
End If

' In pixels, as a script converts them: the client prefix runs at the
' platform's default of 96 dots per inch, and 2540 HIMETRIC make an inch.
Function pixels(himetric)
    pixels = CLng(himetric * 96 / 2540)
End Function

Sub expect_size(what, p, width, height)
    If pixels(p.Width) <> width Or pixels(p.Height) <> height Then
        mismatch what & " measures " & pixels(p.Width) & " by " & pixels(p.Height) & " pixels, expected " & _
            width & " by " & height
    End If
End Sub

For i = 0 To 51
    If i = 26 Then expect_size "face 26", cards.SetCardImage(i), 70, 96 Else expect_size "face " & i, cards.SetCardImage(i), 71, 96
Next
For design = 0 To 7
    cards.SetCardStyle design
    expect_size "back " & design, cards.SetCardBack(), 71, 96
    expect_size "top strip " & design, cards.SetCardTop(), 71, 3
    If design = 1 Or design = 2 Or design = 5 Then
        expect_size "side strip " & design, cards.SetCardSide(), 2, 95
    Else
        expect_size "side strip " & design, cards.SetCardSide(), 2, 96
    End If
Next

If mismatches = 0 Then WScript.Echo "passed"
WScript.Quit mismatches
