' Names every card of the deck, then asks for a 53rd card to show how the
' library refuses it.
' Run it with: cscript //nologo deck_names.vbs (after regsvr32 Trevalo.dll)
Option Explicit

Dim cards, i, picture
Set cards = CreateObject("Trevalo.clsCards")

' In quotes, to show the names exactly: the ranks two to ten begin with a blank.
Function quoted(name)
    quoted = """" & name & """"
End Function

For i = 0 To 51
    WScript.Echo Right(" " & i, 2) & "  " & quoted(cards.GetCardSuit(i)) & " " & quoted(cards.GetCardValue(i))
Next

On Error Resume Next
Set picture = cards.SetCardImage(52)
If Err.Number = 0 Then
    WScript.Echo "card 52: a picture, no error"
Else
    WScript.Echo "card 52: error " & Err.Number & " (&H" & Hex(Err.Number) & "): " & Err.Description
End If
