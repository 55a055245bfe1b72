' Creates Trevalo.clsCards by its programmatic identifier and says whether
' that worked: registration as a script client finds it.
Option Explicit
Dim cards

On Error Resume Next
Set cards = CreateObject("Trevalo.clsCards")
If Err.Number = 0 Then
    WScript.Echo "created: " & cards.GetCardSuit(51) & " " & cards.GetCardValue(51)
Else
    WScript.Echo "not created: error " & Err.Number & ": " & Err.Description
End If
