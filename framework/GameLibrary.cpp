// Anchors the game library so that it links while its folders fill up.
