// Stands in for the game in a Windows build until the shell has a Win32
// desktop: a program with the game's resources that opens no window and
// ends at once, so that the installer and its tests have something to carry.
int main() { return 0; }
