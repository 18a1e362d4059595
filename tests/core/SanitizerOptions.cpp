// Motif is not instrumented, so its reads of freed memory go unseen unless they meet the filling.
extern "C" const char* __asan_default_options()
{
    return "max_free_fill_size=4096";
}
