// The program that each layer's link check links the whole layer into; it never runs.
int main()
{
    return 0;
}
