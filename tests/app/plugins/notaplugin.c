/* A plain shared library with no Qt plug-in in it. */
int orvanta_test_not_a_plugin(void)
{
    return 42;
}
