#pragma once

#include <atomic>
#include <utility>

/// A message between threads. It is made with `new`, starts with one reference, and may be counted from any thread.
class VYRThrMessage {
public:
    VYRThrMessage() = default;
    virtual ~VYRThrMessage() = default;

    /// Makes a message through the exported `extern "C"` function "VYRThrMsgCreate<className>"; null without one.
    static VYRThrMessage* Create(const char* className);

    static const char* ClassName();
    virtual const char* IsA() const;
    virtual int IsAKindOf(const char* className) const;
    /// The library that holds the class; null when it is part of the program.
    virtual const char* GetLoadName() const;

    /// The message's contents as bytes. The base message has none. Both answer 0 for success.
    virtual int StreamData(void** data, long* length);
    virtual int UnstreamData(const void* data, long length);

    unsigned long AddRef() { return ++references; }
    unsigned long Release();

private:
    std::atomic<unsigned long> references = 1;
};

/// Holds a reference to a message. It takes over the caller's, so `PutMsg(new Message)` leaks nothing.
class VYRThrMessage_var {
public:
    VYRThrMessage_var(VYRThrMessage* adopted = nullptr) : message(adopted) {}
    VYRThrMessage_var(const VYRThrMessage_var& other) : message(other.message)
    {
        if (message)
            message->AddRef();
    }
    VYRThrMessage_var& operator=(VYRThrMessage_var other)
    {
        std::swap(message, other.message);
        return *this;
    }
    ~VYRThrMessage_var()
    {
        if (message)
            message->Release();
    }

    VYRThrMessage* get() const { return message; }
    VYRThrMessage* operator->() const { return message; }
    explicit operator bool() const { return message != nullptr; }

private:
    VYRThrMessage* message;
};
