// Linked against one whole layer archive and only the Qt module that layer may use: a symbol of
// any other module used by the layer is an undefined reference, so the build fails.
int main() { return 0; }
