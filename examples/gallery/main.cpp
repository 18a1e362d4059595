// gallery [TOPIC...]: a small workbench for crane girders; the topics named are opened at once.

#include "Gallery.h"

int main(int argc, char** argv, char** envp)
{
    gallery::Gallery application;
    application.BuildApplicationEnvironment(argc, argv, envp);
    application.RunApplication();
    return application.EndApplication();
}
