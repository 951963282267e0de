"""Skeleton modules: each writes skeleton files in the format of docs/skeleton-format.md."""
