// Links the ground floors (app/, text/, data/) whole with the platform layer and nothing else, so
// the build fails when one of their files calls a name that only a game folder above them defines.
// Built with everything; never run.
int main() { return 0; }
