// The details that name a closing: who borrows, on which property, from whom, when, and the
// monthly principal and interest. Every text is UTF-8 and kept exactly as typed; the statement
// shows them and the closing file holds them.
#pragma once

#include <array>
#include <string>

struct ClosingDetails
{
    std::string loanNumber;
    // One name or several, as typed.
    std::string borrowers;
    // Lines separated by "\n".
    std::string propertyAddress;
    std::string lender;
    // "YYYY-MM-DD", or empty when no date is set.
    std::string closingDate;
    // The monthly principal and interest as typed; read as every amount of the form is read.
    std::string principalAndInterest;

    // What follows starts empty where the details are given in braces, the loan's six first.
    // The names typed for lines 1007 and 1008 ("Sewer assessment"); a line left unnamed stays
    // "Other".
    std::array<std::string, 2> otherItemNames{};
    // Mortgage insurance paid with each monthly payment but not through escrow, as typed; read as
    // every amount of the form is read.
    std::string mortgageInsuranceOutsideEscrow{};
    // The property costs not escrowed over the first year, as typed and read as an amount, and
    // what they are ("Homeowner's Association Dues").
    std::string nonEscrowedCosts{};
    std::string nonEscrowedCostNames{};

    bool operator==(const ClosingDetails& other) const
    {
        return loanNumber == other.loanNumber && borrowers == other.borrowers &&
               propertyAddress == other.propertyAddress && lender == other.lender &&
               closingDate == other.closingDate &&
               principalAndInterest == other.principalAndInterest &&
               otherItemNames == other.otherItemNames &&
               mortgageInsuranceOutsideEscrow == other.mortgageInsuranceOutsideEscrow &&
               nonEscrowedCosts == other.nonEscrowedCosts &&
               nonEscrowedCostNames == other.nonEscrowedCostNames;
    }
    bool operator!=(const ClosingDetails& other) const { return !(*this == other); }

    // Whether no detail is given, as in a new closing: an untitled closing with any detail holds
    // something to save. (The statement shows the loan's details when one of its six is given; see
    // NamedLoan.h.)
    bool IsEmpty() const { return *this == ClosingDetails{}; }
};
