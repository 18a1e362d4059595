// Returns a new int, twice the given one, for the caller to delete.
extern "C" void* VYRCreateDoubled(void* parameters)
{
    return new int(2 * *static_cast<int*>(parameters));
}
